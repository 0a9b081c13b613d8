// artgen: draws the placeholder art for every file of the asset catalogue into a resource folder.
//
//     artgen OUTPUT-FOLDER [STAMP-FILE]
//
// Pictures are drawn by kind at the catalogue's size, the two sprite sheets from the frame lists the
// widgets name their frames with, the bitmap fonts from DejaVu, the fonts copied from the installed
// DejaVu faces, and the sounds synthesised. A file whose content would not change is left alone. The
// stamp file, when given, is rewritten at the end of a successful run (the build's record that the
// folder is up to date). Exits 0 when every file was written, 1 otherwise.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"
#include "Raster.h"
#include "Sheets.h"
#include "Sounds.h"
#include "util/CAssets.h"

namespace {

using assets::Asset;
using assets::Kind;

bool WriteAsset(const Asset& a, artgen::Output& out) {
    switch (a.kind) {
        case Kind::Sheet:
            return artgen::WriteSheet(a.path, assets::SheetFrames(a.path), out);
        case Kind::BitmapFont:
            return artgen::WriteBitmapFont(a.path, a.height > 0 ? a.height : 32, out);
        case Kind::Font:
            return artgen::WriteFontCopy(a.path, out);
        case Kind::Sound:
            return out.WriteText(a.path, artgen::MakeSound(a.label.empty() ? a.path : a.label));
        default: {
            // A picture without a size in its list still gets one it can be seen at.
            artgen::Raster picture(a.width > 0 ? a.width : 64, a.height > 0 ? a.height : 64);
            artgen::DrawPicture(a, picture);
            return out.WritePicture(a.path, picture);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: artgen OUTPUT-FOLDER [STAMP-FILE]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "artgen: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    artgen::Output out(argv[1]);
    bool ok = true;
    for (const Asset& a : assets::All()) {
        if (!WriteAsset(a, out)) {
            std::fprintf(stderr, "artgen: %s not written\n", a.path.c_str());
            ok = false;
        }
    }
    artgen::CloseFonts();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu assets in %s (%d files written, %d unchanged) in %.1f s\n", assets::All().size(),
                argv[1], out.Written(), out.Unchanged(), seconds);
    if (ok && argc == 3) {
        std::ofstream(argv[2], std::ios::trunc)
            << "placeholder art for " << assets::All().size() << " assets\n";
    }
    return ok ? 0 : 1;
}
