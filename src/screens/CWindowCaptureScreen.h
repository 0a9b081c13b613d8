#pragma once
// A window for sharing a screenshot: the captured picture with "Lưu lại", "Share Facebook" and
// "Báo lỗi". Nothing opens it yet; its buttons do nothing beyond the close button.

#include <string>

#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CWindow.h"

class CWindowCaptureScreen : public CWindow {
public:
    void Create();
    void InitLang();
    // Shows the window with the picture file `path` (a capture in the writable folder), then deletes
    // the file: the picture is loaded by then.
    void ShowCapturedImage(const std::string& path);

    CImage& GetPicture() { return picture_; }

private:
    CImage picture_;
    CButton save_;
    CButton share_;
    CButton report_;
};
