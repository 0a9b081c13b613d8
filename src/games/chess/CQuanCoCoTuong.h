#pragma once
// One chess piece on the board, or a taken piece beside a seat: the piece's picture from the chess
// sheet, a selection ring turning around it and the red blinking of a general in check. The widget
// draws; the board model (CBanCoModel) holds where the piece stands and what it may do. The board view
// (CBanCoView) tells the widget what to show after every change of the model.
//
// The picture is "image_" + the kind's name + "_do.png" (red) or "_den.png" (black); a Co Up piece
// lying face down shows the kind "quanco" instead. A tap reports OnClickButton to the listener (the
// table stage).

#include <string>

#include "app/CGlobal.h"
#include "ui/CButton.h"
#include "ui/CImage.h"

class CQuanCoCoTuong : public CButton, public CGlobal {
public:
    // The seconds of an announced move's slide, and the tags of the widget's actions.
    static constexpr float MOVE_SECONDS = 0.4f;
    static constexpr int MOVE_TAG = 11;
    static constexpr int BLINK_TAG = 12;
    // The ring turns by RING_DEGREES every RING_SECONDS; the check tint alternates every BLINK_SECONDS.
    static constexpr float RING_DEGREES = 60.0f;
    static constexpr float RING_SECONDS = 0.2f;
    static constexpr float BLINK_SECONDS = 0.5f;
    static constexpr int CHECK_RED = 255, CHECK_GREEN = 70, CHECK_BLUE = 0;

    CQuanCoCoTuong() = default;
    CQuanCoCoTuong(const CQuanCoCoTuong&) = default;
    CQuanCoCoTuong& operator=(const CQuanCoCoTuong&) = default;
    ~CQuanCoCoTuong() override = default;

    // Builds the piece hidden at `scale`, centred, with its ring; `faceDown` starts on the face-down
    // picture (Co Up's pieces but the generals).
    void Load(int kind, int side, int index, float scale, bool faceDown = false);
    // The picture of `kind` of the piece's side, or the face-down one; nothing changes for a kind
    // that has no picture.
    void SetPicture(int kind, bool faceDown);

    // The ring shown and turning, or stopped and hidden.
    void Select(bool on);
    bool IsSelected() const { return selected_; }
    // The check blinking on, or off with the picture's tint back to white.
    void SetEatThreaten(bool on);
    bool IsEatThreaten() const { return threatened_; }

    // Placed at once at (x, y) of its parent (an unfinished slide is dropped).
    void PlaceAt(int x, int y);
    // Slides to (x, y) in MOVE_SECONDS above the other pieces; the stored position is the target at once.
    void SlideTo(int x, int y);

    int GetKind() const { return kind_; }
    int GetSide() const { return side_; }
    int GetIndex() const { return index_; }
    bool IsFaceDown() const { return faceDown_; }
    // The sheet frame the piece shows now.
    const std::string& GetFrameName() const { return frame_; }
    CImage& GetRing() { return ring_; }

private:
    int kind_ = 0;
    int side_ = 0;
    int index_ = -1;
    bool faceDown_ = false;
    bool selected_ = false;
    bool threatened_ = false;
    std::string frame_;
    CImage ring_;
};
