/*
 * Builds the table's widgets once, then shows, resets and animates them for a manager that holds
 * the round's state. Init must run first; it calls the Build methods in a fixed order, because
 * later widgets are placed from the positions of earlier ones. Each showing clears the view and
 * replaces the manager, which works on these widgets through the stage pointer it is given.
 * OnUpdate ticks the manager before the network events, and button clicks are passed on to it. The
 * effects share the saved home positions of plate and bowl and the lists of flying chips and
 * history coins, which ResetView puts back or empties.
 */
#include "games/xocdia/CGameStageXocDia.h"

#include <algorithm>

#include "games/xocdia/CWindowOtherPlayer.h"
#include "games/xocdia/XocDiaAssets.h"
#include "games/xocdia/rules/XocDiaRules.h"
#include "net/CNetwork.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "screens/CGui.h"
#include "table/CBasePlayer.h"
#include "table/TableAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr float kSeatScale = 0.7f;
// The engine tag of the nodes of a floating gain effect.
constexpr int GAIN_EFFECT_TAG = 7401;
// Passed as the text size of the top bar's buttons; their picture size comes from the scale.
constexpr int kBarSize = 30;

// The index is the chip number: the same as the tag of chips[j] and the `chip` argument of
// EffectDatCuoc, so the order here must match both.
const char* const kChipPictures[CGameStageXocDia::CHIP_COUNT] = {
    asset::XD_CHIP_0, asset::XD_CHIP_1, asset::XD_CHIP_2, asset::XD_CHIP_3, asset::XD_CHIP_4};

// A seat's position, already scaled, and the value for SetStyle: 0 for the local player's seat, 2
// for the others.
struct SeatPlace {
    int x, y, style;
};

int S(double v) {
    return c::Scaled(v);
}

// A picture of the stage's own, centred at (x, y).
void Picture(CFrame& stage, CImage& image, const char* file, float scale, int x, int y) {
    image.Load(file);
    image.SetScale(scale);
    image.SetAnchorPointCenter();
    image.Move(x, y);
    stage.AddChild(&image);
}

// The scale goes into Load here, while Picture sets it in a separate call; a button also gets no
// explicit anchor.
void Button(CFrame& stage, CButton& button, const char* file, int textSize, float scale, int x, int y) {
    button.Load(file, textSize, scale);
    button.Move(x, y);
    stage.AddChild(&button);
}

// A picture's own size, before its scale: children of a picture are placed in those pixels, from its
// bottom-left corner with y downward.
int PictureWidth(const CImage& image) {
    // Gives 0 while the picture has no engine node, so the node is never asked for its size before
    // Load has made one.
    return image.IsCreated() ? static_cast<int>(image.GetEngineNode()->GetContentSize().width) : 0;
}
int PictureHeight(const CImage& image) {
    return image.IsCreated() ? static_cast<int>(image.GetEngineNode()->GetContentSize().height) : 0;
}

// Stage positions count y downward and the engine counts it upward, so the sign flips: stage (100,
// 250) becomes engine (100, -250). Move takes stage positions, but engine actions such as MoveTo
// bypass it and need this conversion.
engine::Vec2 EnginePoint(int x, int y) {
    return engine::Vec2(static_cast<float>(x), static_cast<float>(-y));
}

}  // namespace

// ---- building

void CGameStageXocDia::Init() {
    // The node must exist before it is sized and given children. The last line hides through CNode
    // on purpose: the stage's own SetVisible would see a visible stage and run the leaving path
    // with its resets.
    Create();
    SetSize(c::WINDOW_WIDTH, c::WINDOW_HEIGHT);
    InitStage();
    CNode::SetVisible(false);
}

// The order matters. Seats read the history panel's y, chips read seat 0, and the choice buttons
// read the doors, so each must be built after what it measures from. FillTableView and InitLang
// only use widgets that are already there.
void CGameStageXocDia::InitStage() {
    BuildTable();
    BuildSeats();
    BuildDoorsAndChips();
    BuildTopBarAndToast();
    BuildButtons();
    FillTableView();
    InitLang();
    // The window receives the button's address after InitLang has given it the caption "0".
    Gui.windowOtherPlayer.SetCountButton(&btnNguoiChoi);
}

void CGameStageXocDia::BuildTable() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    Picture(*this, imgBackground, asset::XD_BACKGROUND, g, w / 2, h / 2);
    imgHistory.Load(asset::XD_HISTORY_PANEL);
    imgHistory.SetScale(1.4f * g);
    imgHistory.SetAnchorPointCenter();
    // The anchor is the centre, so half the size is added to keep a margin of S(30) from the left
    // and bottom edges. With a margin of 30 and a panel 400 wide, the centre lies at x = 230.
    imgHistory.Move(S(30) + imgHistory.GetWidth() / 2, h - S(30) - imgHistory.GetHeight() / 2);
    AddChild(&imgHistory);
    textChan.Create(S(23), 0, 0, 0, 2, 0xFFFFFF);
    textChan.SetColor(0xFF0000);
    // h - S(30) - height is the panel's top edge; the even count stands S(35) below it and the odd
    // count S(75) lower still.
    textChan.Move(S(70), h - S(30) - imgHistory.GetHeight() + S(35));
    AddChild(&textChan);
    textLe.Create(S(23), 0, 0, 0, 2, 0xFFD200);
    textLe.Move(textChan.GetX(), textChan.GetY() + S(75));
    AddChild(&textLe);
    // One glow serves the two parity doors and one the four pattern doors, so a door of each kind
    // can be lit at once. Z-order 10 puts them above the flying chips at 5 and the seats at 3.
    for (CImage* glow : {&glowParity, &glowPattern}) {
        glow->Load(asset::XD_GLOW);
        glow->SetScale(g);
        glow->SetAnchorPointCenter();
        glow->SetVisible(false);
        glow->SetZOrder(10);
        AddChild(glow);
    }
}

void CGameStageXocDia::BuildSeats() {
    const float g = c::GUI_SCALE;
    // Seat 0 is placed from the history panel, so moving the panel moves this seat and, through
    // it, the row of chips.
    const int seatZeroY = imgHistory.GetY() + S(60);
    const SeatPlace places[SEAT_COUNT] = {{S(570), seatZeroY, 0}, {S(590), S(160), 2},  {S(860), S(160), 2},
                                          {S(1130), S(160), 2},   {S(1400), S(160), 2}, {S(210), S(350), 2},
                                          {S(210), S(700), 2}};
    for (int i = 0; i < SEAT_COUNT; ++i) {
        seats[i].CreatePlayer(kSeatScale * g);
        seats[i].SetProxy(false);
        seats[i].Move(places[i].x, places[i].y);
        seats[i].SetStyle(places[i].style);
        // Above the bowl, which lifts towards the top seats when the round ends.
        seats[i].SetZOrder(3);
        AddChild(&seats[i]);
    }
    // The proxy stands in for a player without a seat. It is hidden, gets no position, and is left
    // out of both seats[] and tableView.seats.
    proxy.CreatePlayer(kSeatScale * g);
    proxy.SetProxy(true);
    proxy.SetVisible(false);
    AddChild(&proxy);
}

void CGameStageXocDia::BuildDoorsAndChips() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    // The two parity doors stand one door width either side of the middle, which leaves room for
    // the plate between them. In a window 1920 wide with doors of 300, the centres are at 660 and
    // 1260 and the gap runs from 810 to 1110.
    doors[0].Load(CButtonDatCuoc::KIND_CHAN, g);
    doors[0].Move(w / 2 - doors[0].GetWidth(), h / 2 - doors[0].GetHeight() / 2);
    doors[1].Load(CButtonDatCuoc::KIND_LE, g);
    doors[1].Move(w / 2 + doors[0].GetWidth(), doors[0].GetY());
    for (int d = 0; d < DOOR_COUNT; ++d) {
        CButtonDatCuoc& door = doors[d];
        if (d >= 2) {
            // Doors 2 to 5 load kinds 0 to 3. Their centres are one door width plus S(40) apart:
            // at scale 1 with doors 200 wide, x is 680, 920, 1160 and 1400.
            door.Load(d - 2, g);
            door.SetTextPos(S(20), 0);
            door.Move(S(200) + S(40) * d + d * door.GetWidth(), doors[1].GetY() + S(230));
        }
        door.tag = d;
        AddChild(&door);
    }
    Picture(*this, imgPlate, asset::XD_PLATE, 0.9f * g, w / 2, doors[0].GetY());
    Picture(*this, imgBowl, asset::XD_BOWL, 0.9f * g, imgPlate.GetX(), imgPlate.GetY());
    // These home positions are read once the plate and bowl are in place; shaking is measured from
    // them and ends on them.
    plateX_ = imgPlate.GetX();
    plateY_ = imgPlate.GetY();
    bowlX_ = imgBowl.GetX();
    bowlY_ = imgBowl.GetY();
    for (CImage& coin : plateCoins) {
        coin.Load(asset::XD_COIN_NGUA);
        coin.SetAnchorPointCenter();
        coin.SetVisible(false);
        // Coins are children of the plate, so they move with it when it shakes. The offset is in
        // the plate's own pixels from its bottom-left corner, and negative y goes up: on a plate
        // of 400 by 300 the middle is (200, -150).
        coin.Move(PictureWidth(imgPlate) / 2, -PictureHeight(imgPlate) / 2);
        imgPlate.AddChild(&coin);
    }
    textCountdown.Create(S(40), 0, 0, 0, 2, 0xFF0000);
    textCountdown.SetVisible(false);
    textCountdown.Move(imgPlate.GetX(), imgPlate.GetY() - S(5));
    AddChild(&textCountdown);
    imgChipMarker.Load(asset::XD_CHIP_MARKER);
    imgChipMarker.SetScale(g);
    imgChipMarker.SetAnchorPointCenter();
    imgChipMarker.SetVisible(false);
    imgChipMarker.SetZOrder(5);
    AddChild(&imgChipMarker);
    for (int j = 0; j < CHIP_COUNT; ++j) {
        CButton& chip = chips[j];
        // Chips are placed from seat 0. At scale 1 that seat is at x = 570, which puts the chips
        // at 900, 1050, 1200, 1350 and 1500.
        Button(*this, chip, kChipPictures[j], 30, g, seats[0].GetX() + S(330) + S(150) * j,
               seats[0].GetY() - S(95));
        chip.tag = j;
        chip.SetImage(asset::XD_CHIP_FRAME, 0, S(90), g);
        chip.SetText("- -", 0, S(85));
        chip.SetTextZOrder(1);
    }
}

void CGameStageXocDia::BuildTopBarAndToast() {
    const float g = c::GUI_SCALE;
    const int y = S(70);
    // The left side is built from the left edge inwards and the right side from the right edge
    // inwards, each button S(130) from the one before, so moving an outer button shifts its
    // neighbours.
    Button(*this, btnBack, asset::BTN_TABLE_BACK, kBarSize, g, S(90), y);
    Button(*this, btnSetting, asset::BTN_TABLE_SETTING, kBarSize, g, btnBack.GetX() + S(130), y);
    Button(*this, btnBuy, asset::BTN_BUY, kBarSize, g, c::WINDOW_WIDTH - S(90), y);
    Button(*this, btnChat, asset::BTN_TABLE_CHAT, kBarSize, g, btnBuy.GetX() - S(130), y);
    btnOnlineGift.Load(asset::BTN_FREE_CASH, 25, g);
    btnOnlineGift.Move(btnChat.GetX() - S(130), y);
    AddChild(&btnOnlineGift);
    boxToast.Create(S(900), S(80), asset::BOX_USER, 120, 40,
                    static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    // Half the width is subtracted because the box is placed by its left edge, unlike the centred
    // pictures. The text below is its child, so its position counts from the box and it hides with
    // it.
    boxToast.Move(c::WINDOW_WIDTH / 2 - boxToast.GetWidth() / 2, S(250));
    boxToast.SetVisible(false);
    boxToast.SetZOrder(1000);
    AddChild(&boxToast);
    textToast.Create(S(40), 0, 0, 0, 2, 0xFFFFFF);
    textToast.Move(boxToast.GetWidth() / 2, boxToast.GetHeight() / 2 - S(5));
    boxToast.AddChild(&textToast);
}

void CGameStageXocDia::BuildButtons() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH;
    const int h = c::WINDOW_HEIGHT;
    // The right-hand column hangs together: each button starts S(15) below the bottom of the one
    // above, so a taller picture pushes the rest down.
    Button(*this, btnMoiChoi, asset::XD_BTN_INVITE, 35, g, w - S(140), S(310));
    btnMoiChoi.SetTextPos(0, S(40));
    Button(*this, btnNguoiChoi, asset::XD_BTN_SEATLESS, 40, g, btnMoiChoi.GetX(),
           btnMoiChoi.GetY() + btnMoiChoi.GetHeight() + S(15));
    btnNguoiChoi.SetTextPos(0, S(30));
    Button(*this, btnLamCai, asset::XD_BTN_BANKER, 35, g, btnMoiChoi.GetX(),
           btnNguoiChoi.GetY() + btnNguoiChoi.GetHeight() + S(15));
    btnLamCai.SetTextPos(0, S(20));
    // Shares its place with btnLamCai, so only one of the two should be visible at a time.
    Button(*this, btnHuyLamCai, asset::XD_BTN_QUIT_BANKER, 35, g, btnLamCai.GetX(), btnLamCai.GetY());
    btnHuyLamCai.SetTextPos(0, S(20));
    btnHuyLamCai.SetTextWidth(btnHuyLamCai.GetWidth() - S(30));
    btnHuyLamCai.SetVisible(false);
    textTitle.Create(S(45), 0, 0, 0, 2, 0xFFFFFF);
    textTitle.SetOpacity(190.0f / 255.0f);
    textTitle.Move(w / 2, h / 2 + S(20));
    AddChild(&textTitle);
    Button(*this, btnDatLai, asset::XD_BTN_PURPLE, 30, 0.8f * g, w - S(160), h - S(150));
    Button(*this, btnDatX2, asset::XD_BTN_GREEN, 30, 0.8f * g, btnDatLai.GetX(), btnDatLai.GetY() + S(90));
    // btnMoBat lies exactly on btnDatLai, and btnCanCua on btnDatX2. All four start hidden, and
    // code that shows one must hide the button under it.
    Button(*this, btnMoBat, asset::XD_BTN_PURPLE, 30, 0.8f * g, btnDatLai.GetX(), btnDatLai.GetY());
    btnMoBat.SetTextColor(0xD0F6FF);
    Button(*this, btnCanCua, asset::XD_BTN_GREEN, 30, 0.8f * g, btnDatX2.GetX(), btnDatX2.GetY());
    btnCanCua.SetTextColor(0xA1F54D);
    for (CButton* b : {&btnDatLai, &btnDatX2, &btnMoBat, &btnCanCua}) {
        b->SetVisible(false);
    }
    struct Choice {
        CButton* button;
        const char* picture;
        int door;
    };
    // Four choices are stacked on the centre of each parity door, so at most one per door can be
    // read and pressed at a time. The last number is the door, 0 or 1.
    const Choice choices[] = {
        {&btnBanChan, asset::XD_BTN_RED_SMALL, 0},  {&btnThuaChan, asset::XD_BTN_RED_SMALL, 0},
        {&btnMuaChan, asset::XD_BTN_BLUE_SMALL, 0}, {&btnThemChan, asset::XD_BTN_BLUE_SMALL, 0},
        {&btnBanLe, asset::XD_BTN_RED_SMALL, 1},    {&btnThuaLe, asset::XD_BTN_RED_SMALL, 1},
        {&btnMuaLe, asset::XD_BTN_BLUE_SMALL, 1},   {&btnThemLe, asset::XD_BTN_BLUE_SMALL, 1}};
    for (const Choice& choice : choices) {
        Button(*this, *choice.button, choice.picture, 30, g, DoorX(choice.door), DoorY(choice.door));
        choice.button->SetVisible(false);
        choice.button->SetZOrder(10);
    }
}

void CGameStageXocDia::InitLang() {
    const std::pair<CButton*, const char*> captions[] = {
        {&btnMoiChoi, "MỜI CHƠI"},   {&btnLamCai, "LÀM CÁI"},   {&btnHuyLamCai, "HỦY LÀM CÁI"},
        {&btnNguoiChoi, "0"},        {&btnDatLai, "ĐẶT LẠI"},   {&btnDatX2, "ĐẶT X2"},
        {&btnMoBat, "MỞ BÁT"},       {&btnBanChan, "BÁN CHẴN"}, {&btnBanLe, "BÁN LẺ"},
        {&btnCanCua, "CÂN CỬA"},     {&btnMuaChan, "MUA CHẴN"}, {&btnMuaLe, "MUA LẺ"},
        {&btnThemChan, "THÊM CHẴN"}, {&btnThemLe, "THÊM LẺ"},   {&btnThuaChan, "THUA CHẴN"},
        {&btnThuaLe, "THUA LẺ"}};
    for (const auto& caption : captions) {
        // The std::string picks the plain-text form of SetText; the form used in LoadHistory takes
        // a format, where a percent sign would have a meaning.
        caption.first->SetText(std::string(caption.second));
    }
}

void CGameStageXocDia::FillTableView() {
    // Starting from an empty view keeps a second call from listing the seats twice. The view holds
    // pointers into this object, in seat order, so they stay valid only while the stage stays
    // where it is.
    tableView = CTableView();
    for (CPlayerXocDia& seat : seats) {
        tableView.seats.push_back(&seat);
    }
    tableView.gift = &btnOnlineGift;
    tableView.noticeText = &textToast;
    tableView.noticeHolder = &boxToast;
    tableView.backButton = &btnBack;
    tableView.chatButton = &btnChat;
    tableView.settingButton = &btnSetting;
    tableView.buyButton = &btnBuy;
}

// ---- showing and the frame

void CGameStageXocDia::SetVisible(bool visible) {
    if (!IsCreated()) {
        return;
    }
    // Read before the change, so that hiding a stage that is already hidden resets nothing.
    const bool wasVisible = GetVisible();
    CNode::SetVisible(visible);
    if (!visible) {
        // Leaving, a lost connection or another stage: nobody stays seated for the next visit.
        if (wasVisible) {
            ResetView();
            Gui.windowOtherPlayer.ResetList();
        }
        return;
    }
    // Showing a stage that is already visible also starts over. The view is cleared before the new
    // manager starts, so whatever Start puts on the table is not wiped by ResetView.
    ResetView();
    manager = CGameManagerXocDia(this);
    manager.Start();
    Gui.windowOtherPlayer.ResetList();
}

void CGameStageXocDia::OnUpdate(float dt) {
    // What an event changes reaches the manager's tick in the next frame. Events come last, so a
    // handler that switches the stage leaves no code here to run afterwards.
    manager.Update(dt);
    Network.ProcessEvents();
}

void CGameStageXocDia::OnClickButton(CButton* button) {
    CFrame::OnClickButton(button);
    manager.OnClickButton(button);
}

void CGameStageXocDia::ResetView() {
    for (CPlayerXocDia& seat : seats) {
        seat.Leave();
    }
    proxy.Leave();
    // Without a bowl the table has not been built, and the engine node and widgets used below may
    // not exist.
    if (!imgBowl.IsCreated()) {
        return;
    }
    // The timer goes first, or its next step would move the bowl off the plate again.
    GetEngineNode()->Unschedule(SHAKE_KEY);
    shakeTimeLeft_ = 0;
    CoverPlate();
    HidePlateCoins();
    ClearFlyingChips();
    ClearDoorTexts();
    for (CImage* glow : {&glowParity, &glowPattern}) {
        // Stopping the action also drops the callback that would have hidden the glow, so hiding
        // it and turning it back are done here.
        glow->StopAllAction();
        glow->SetVisible(false);
        glow->SetRotation(0);
    }
    for (CButton* b : {&btnDatLai, &btnDatX2, &btnMoBat, &btnCanCua, &btnHuyLamCai, &btnBanChan, &btnMuaChan,
                       &btnThuaChan, &btnThemChan, &btnBanLe, &btnMuaLe, &btnThuaLe, &btnThemLe}) {
        b->SetVisible(false);
    }
    btnLamCai.SetVisible(true);
    textCountdown.SetText(std::string());
    textCountdown.SetVisible(false);
    textTitle.SetText(std::string());
    boxToast.SetVisible(false);
    // LoadHistory removes the old coins but also writes the counts as zeros, so the two count
    // texts must be emptied after it.
    LoadHistory({}, 0, 0);
    textChan.SetText(std::string());
    textLe.SetText(std::string());
}

// ---- effects

void CGameStageXocDia::EffectXocDia() {
    shakeTimeLeft_ = SHAKE_SECONDS;
    HidePlateCoins();
    // Each new shake starts from the home positions, so a shake that is cut short never drifts.
    imgPlate.Move(plateX_, plateY_);
    imgBowl.Move(bowlX_, bowlY_);
    // Dropping the old timer first leaves one under the key. With steps of 0.03 s, 4 seconds give
    // about 133 moves.
    GetEngineNode()->Unschedule(SHAKE_KEY);
    GetEngineNode()->Schedule([this](float dt) { ShakeStep(dt); }, SHAKE_KEY, SHAKE_STEP);
}

void CGameStageXocDia::ShakeStep(float dt) {
    shakeTimeLeft_ -= dt;
    if (shakeTimeLeft_ <= 0) {
        imgPlate.Move(plateX_, plateY_);
        imgBowl.Move(bowlX_, bowlY_);
        GetEngineNode()->Unschedule(SHAKE_KEY);
        return;
    }
    const int r = S(10);
    const int a = e::Random(-r, r);
    const int b = e::Random(-r, r);
    // Plate and bowl take the same offset, so the bowl keeps covering the plate. The offset is
    // added to the home position, not the current one, so steps do not add up.
    imgPlate.Move(plateX_ + a, plateY_ - b);
    imgBowl.Move(bowlX_ + a, bowlY_ - b);
}

bool CGameStageXocDia::IsShaking() const {
    // The timer itself is the sign of a running shake; shakeTimeLeft_ is not consulted.
    return IsCreated() && GetEngineNode()->IsScheduled(SHAKE_KEY);
}

void CGameStageXocDia::EffectMoBat() {
    imgBowl.StopAllAction();
    // A smaller stage y is higher up, so the bowl rises by S(200) within one second.
    imgBowl.RunAction(engine::MoveTo::Create(1.0f, EnginePoint(imgBowl.GetX(), imgBowl.GetY() - S(200))));
}

void CGameStageXocDia::CoverPlate() {
    // A lift still running would carry the bowl away again after the Move, so it is stopped first.
    imgBowl.StopAllAction();
    imgBowl.Move(imgPlate.GetX(), imgPlate.GetY());
    imgBowl.SetVisible(true);
}

void CGameStageXocDia::EffectDatCuoc(int fromX, int fromY, int toX, int toY, int chip) {
    // A chip number outside the pictures takes the nearest one: 7 shows picture 4 and -1 shows
    // picture 0.
    const int picture = std::clamp(chip, 0, CHIP_COUNT - 1);
    CImage flying;
    flying.Load(kChipPictures[picture]);
    flying.SetScale(0.5f * c::GUI_SCALE);
    flying.SetAnchorPointCenter();
    flying.Move(fromX, fromY);
    flying.SetZOrder(5);
    // `flying` is a local variable, so it is added through CNode and not through the frame's own
    // AddChild, which would be left with the address of a dead wrapper.
    CNode::AddChild(&flying);
    // The door is recognised by its exact centre. A caller must pass DoorX and DoorY unchanged, or
    // a chip for a wide parity door scatters only S(40) sideways instead of S(100).
    const bool parity = (toX == DoorX(0) && toY == DoorY(0)) || (toX == DoorX(1) && toY == DoorY(1));
    const int rx = S(parity ? 100 : 40);
    const int dx = e::Random(-rx, rx);
    const int dy = e::Random(-S(40), S(40));
    flying.RunAction(engine::MoveTo::Create(0.4f, EnginePoint(toX + dx, toY - dy)));
    flyingChips_.push_back(flying);
}

void CGameStageXocDia::ClearFlyingChips() {
    for (CImage& chip : flyingChips_) {
        // The nodes come off the stage before the list is emptied, since the list holds the only
        // wrappers kept for them.
        CNode::RemoveChild(&chip);
    }
    flyingChips_.clear();
}

void CGameStageXocDia::ShowResultEffect(int door) {
    if (!ConstantXocDia::IsDoor(door)) {
        return;
    }
    CImage& glow = ConstantXocDia::IsParityDoor(door) ? glowParity : glowPattern;
    CImage parity = glowParity;
    CImage pattern = glowPattern;
    // Doors of one kind share a glow. Without the stop, the earlier run's callback would hide the
    // glow early at its new door.
    glow.StopAllAction();
    glow.SetRotation(0);
    glow.Move(DoorX(door), DoorY(door));
    glow.SetVisible(true);
    glow.RunAction(engine::Sequence::Create(
        {engine::RotateTo::Create(GLOW_SECONDS, 580), engine::CallFunc::Create([parity, pattern]() mutable {
             // The end of either glow hides both. The callback works on its own copies of the
             // wrappers, not on references to locals of this method.
             for (CImage* g : {&parity, &pattern}) {
                 g->SetVisible(false);
                 g->SetRotation(0);
             }
         })}));
}

void CGameStageXocDia::SelectPhinh(CButton* chip) {
    // A null chip leaves the earlier choice and its marker as they are.
    if (chip == nullptr) {
        return;
    }
    selectedChip = chip;
    imgChipMarker.Move(chip->GetX() - S(1), chip->GetY() - S(5));
    imgChipMarker.SetVisible(true);
}

void CGameStageXocDia::ShowGainEffect(const std::string& displayName, const std::string& avatar,
                                      double amount) {
    const float g = c::GUI_SCALE;
    const int x = static_cast<int>(c::WINDOW_WIDTH - 400 * g);
    const int y = static_cast<int>(300 * g);
    CImage face;
    const std::string picture = CBasePlayer::AvatarPicture(avatar);
    face.Load(picture.empty() ? CFunction::DEFAULT_AVATAR : picture);
    face.SetScale(0.5f * g);
    face.SetAnchorPointCenter();
    face.Move(x, y);
    CText name;
    name.Create(static_cast<int>(30 * g), 0, 0, 0, 2, 0xFFFFFF);
    name.SetText(displayName);
    // The name goes above the face and the amount below it. With g = 1 and a face 100 high after
    // scaling, they stand at y = 225 and y = 365 around the face at 300.
    name.Move(x, y - static_cast<int>(25 * g) - face.GetHeight() / 2);
    CText gain;
    gain.CreateWithBMFont(static_cast<int>(30 * g), 0, 2);
    gain.SetText(e::GetFrendlyNumber(amount));
    gain.Move(x, y + static_cast<int>(15 * g) + face.GetHeight() / 2);
    for (CNode* node : std::initializer_list<CNode*>{&face, &name, &gain}) {
        node->SetZOrder(20);
        node->GetEngineNode()->SetTag(GAIN_EFFECT_TAG);
        CNode::AddChild(node);
        // This vector goes straight to the engine, where y grows upward, so -300 * g moves the
        // nodes down the screen. RemoveSelf then takes each node off, which is why no list of them
        // is kept.
        node->RunAction(engine::Sequence::Create(
            {engine::MoveBy::Create(1.5f, engine::Vec2(0, -300 * g)), engine::RemoveSelf::Create()}));
    }
}

int CGameStageXocDia::GetGainEffectCount() const {
    int count = 0;
    // Effects are counted by their tag among the stage's direct children; six tagged nodes mean
    // two effects. Giving an effect another node means changing the divisor too.
    if (IsCreated()) {
        for (const auto& child : GetEngineNode()->GetChildren()) {
            count += child->GetTag() == GAIN_EFFECT_TAG ? 1 : 0;
        }
    }
    // Each effect is an avatar, a name and an amount.
    return count / 3;
}

// ---- the history and the result

void CGameStageXocDia::LoadHistory(const std::vector<int>& history, int evenRounds, int oddRounds) {
    // The counts are taken as given and not worked out from the entries, so they may cover more
    // rounds than the coins show.
    textChan.SetText("Chẵn %d", evenRounds);
    textLe.SetText("Lẻ %d", oddRounds);
    for (CImage& coin : historyCoins_) {
        imgHistory.CNode::RemoveChild(&coin);
    }
    historyCoins_.clear();
    // The first entries are the ones shown; any beyond HISTORY_SIZE are left out.
    const int shown = std::min(static_cast<int>(history.size()), ConstantXocDia::HISTORY_SIZE);
    for (int i = 0; i < shown; ++i) {
        const XocDiaRules::Cell cell = XocDiaRules::HistoryCell(i);
        CImage coin;
        // Every value other than KET_QUA_CHAN gets the odd coin, with no check for unknown
        // results.
        coin.Load(history[static_cast<size_t>(i)] == ConstantXocDia::KET_QUA_CHAN ? asset::XD_COIN_XAP
                                                                                  : asset::XD_COIN_NGUA);
        coin.SetScale(0.7f);
        coin.Move(cell.x, cell.y);
        imgHistory.CNode::AddChild(&coin);
        historyCoins_.push_back(coin);
    }
}

void CGameStageXocDia::ShowPlateCoins(const std::vector<int>& faces) {
    const int r = S(40);
    for (int i = 0; i < COIN_COUNT; ++i) {
        CImage& coin = plateCoins[i];
        // With three faces the fourth coin is hidden; faces beyond the fourth are ignored.
        if (static_cast<size_t>(i) >= faces.size()) {
            coin.SetVisible(false);
            continue;
        }
        coin.SetTexture(XocDiaRules::IsNgua(faces[static_cast<size_t>(i)]) ? asset::XD_COIN_NGUA
                                                                           : asset::XD_COIN_XAP);
        coin.SetVisible(true);
        // Each coin gets its own random shift from the plate's middle, drawn anew on every call,
        // so showing the same result twice gives a different picture.
        const int dx = e::Random(-r, r);
        const int dy = e::Random(-r, r);
        coin.Move(PictureWidth(imgPlate) / 2 + dx, -PictureHeight(imgPlate) / 2 - dy);
    }
}

void CGameStageXocDia::HidePlateCoins() {
    for (CImage& coin : plateCoins) {
        coin.SetVisible(false);
    }
}

void CGameStageXocDia::ClearDoorTexts() {
    // Only the texts are emptied; the totals themselves are kept by the manager. Doors that have
    // not been loaded are passed over.
    for (CButtonDatCuoc& door : doors) {
        if (door.IsCreated()) {
            door.GetTotalText().SetText(std::string());
            door.GetOwnText().SetText(std::string());
        }
    }
}
