#pragma once
// Placeholders for the catalogue's single pictures, drawn by kind at the catalogue's size.

#include "Raster.h"
#include "util/CAssets.h"

namespace artgen {

// Draws `asset` (a picture kind) on `out`, which has the asset's size.
void DrawPicture(const assets::Asset& asset, Raster& out);

// A Chan card face for the kind name `name` ("nhi_vawn", "chi_vawn"; "null" is the card's back).
void DrawChanCard(const std::string& name, Raster& out);

}  // namespace artgen
