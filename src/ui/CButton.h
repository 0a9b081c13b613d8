#pragma once
// The toolkit's clickable widget: a face (one image, two images for enabled and disabled, a box panel
// or a sheet frame), an optional label, icon and badge. It takes a press inside its face, shrinks its
// content a little while pressed, and reports OnClickButton(this) when the same touch is released
// inside it: to its handler, or to the frame it was added to. A button's position is its face's centre.
//
// The behaviour flags and `tag` are public; owners set them after loading the button.

#include <string>

#include "platform/engine/SpriteFrame.h"
#include "ui/CImage.h"
#include "ui/CNode.h"
#include "ui/CText.h"

class CBox;

class CButton : public CNode {
public:
    // Pixels by which every button's hit rectangle grows on each side.
    static int BOUNDARY;
    // How much the content shrinks while pressed.
    static constexpr float PRESS_SHRINK = 0.04f;
    static const char* const BADGE_IMAGE;  // ui/UiAssets.def

    float imageScale = 1.0f;
    int tag = 0;
    int state = 0;
    int touchId = -1;
    bool pressEffect = true;
    bool cancelOnMove = false;
    bool boxFace = false;
    bool acceptRepeat = false;
    bool clickWhenDisabled = false;
    bool touchEnabled = true;

    CButton() = default;
    ~CButton() override = default;
    CButton(const CButton&) = default;
    CButton& operator=(const CButton&) = default;

    // ---- loading (each sets the handler to the current parent; set a wanted handler afterwards)
    void Load(const std::string& file, int textSize, float scale);
    void Load(const std::string& file, const std::string& disabledFile, int textSize, float scale);
    void LoadFromBox(CBox* box, int textSize, float scale);
    void LoadFromSpriteFrame(engine::SpriteFrame* frame, float scale);

    // ---- face and label
    void SetEnable(bool enable);
    bool GetEnable() const;
    void SetEnableTouch(bool enable);
    void SetOpacity(float a);
    void ChangeActiveImage(const std::string& file);
    void ChangeDisableImage(const std::string& file);
    // Scales the face images and takes the button's size from them.
    void SetScale(float sx, float sy);
    void SetScale(float s) { SetScale(s, s); }
    void SetImage(const std::string& file, int x, int y, float scale);
    void SetImageFromSpriteFrame(engine::SpriteFrame* frame, int x, int y, float scale);
    void SetText(const std::string& text);
    void SetText(const std::string& text, int x, int y);
    void SetTextPos(int x, int y);
    void SetTextZOrder(float z);
    void SetTextColor(int rgb);
    void SetTextAlign(int hAlign, int vAlign);
    void SetTextWidth(int w);
    void SetBackgroundAnchorPoint(int px, int py);
    std::string GetText() const { return label_.GetText(); }

    // ---- badge
    void LoadNotification(int x, int y, float textSize, float scale);
    // Shows the badge with n when n > 0, hides it otherwise.
    void SetNotification(int n);
    void SetNotificationPosition(int x, int y);
    bool IsNotificationVisible() const { return badge_.GetVisible(); }
    std::string GetNotificationText() const { return badgeCount_.GetText(); }

    // ---- placement by a corner of the face
    void MoveTopLeft(int x, int y);
    void MoveTopRight(int x, int y);
    void MoveBottomLeft(int x, int y);
    void MoveBottomRight(int x, int y);

    // The face's rectangle centred on the position, grown by BOUNDARY; visibility plays no part.
    bool IsContaintPoint(int x, int y) const;

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;

    // The parts, for owners that place things on them and for tests.
    CNode& GetContent() { return content_; }
    CText& GetLabel() { return label_; }
    // Keeps the caption `inset` pixels clear of the button's left and right edges, shown smaller
    // when it is wider than that.
    void FitCaption(int inset) { label_.ShrinkToWidth(GetWidth() - 2 * inset); }
    CImage& GetNormalImage() { return normal_; }
    CImage& GetDisabledImage() { return disabled_; }

private:
    // Creates the button and content nodes; every Load starts here.
    void CreateNodes();
    void CreateLabel(int textSize, float scale, int y);
    void TakeFaceSize(int w, int h);
    void Shrink(bool pressed);

    CNode content_;
    CText label_;
    CText badgeCount_;
    CImage normal_;
    CImage disabled_;
    CImage icon_;
    CImage badge_;
};
