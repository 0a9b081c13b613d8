#pragma once
// One table of the lobby's grid: the table picture with the table's number (its room id), its stake,
// up to nine seat marks showing which seats are taken, and a lock when the table has a password. A
// release inside it clicks as for any button; the lobby screen listens and joins the table.
//
// The seat marks, the number and the stake sit on the button's content node, so they shrink with
// the press; the lock sits on the button itself and does not.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CButtonTable : public CButton {
public:
    static constexpr int MAX_SEATS = 9;

    CButtonTable() = default;
    ~CButtonTable() override = default;
    // The seat marks are children of this button's engine node: a copy would share them.
    CButtonTable(const CButtonTable&) = delete;
    CButtonTable& operator=(const CButtonTable&) = delete;

    // The seat positions of a table for `seats` (2 to 9) in design units at scale 1, y downward;
    // empty for any other count, whose marks stay where they were made.
    static std::vector<std::pair<int, int>> SeatPositions(int seats);

    // Builds the button for a table of `seats` (more than 9 shows 9) and room `roomId`.
    void Create(int textSize, float scale, int seats, int roomId);
    // Places the seat marks for the seat count.
    void InitPosition();
    // Shows the stake in its short form (15000 as 15K).
    void SetMoney(double amount);
    void SetName(const std::string& name) { name_ = name; }
    // Counts `n` more players: the first seats up to that count show taken.
    void PlayerJoin(int n);
    // Counts `n` fewer players: the seats from the new count (at least the first) show free.
    void PlayerLeft(int n);
    // Shows the lock (a table with a password).
    void SetLocked(bool locked) { lock_.SetVisible(locked); }
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    int GetRoomId() const { return roomId_; }
    int GetSeatCount() const { return seatCount_; }
    int GetTakenCount() const { return takenCount_; }
    const std::string& GetName() const { return name_; }
    CText& GetMoneyText() { return moneyText_; }
    CText& GetNumberText() { return numberText_; }
    CImage& GetSeat(int index) { return seats_[static_cast<size_t>(index)]; }
    CImage& GetLock() { return lock_; }
    // Whether seat `index` shows taken.
    bool IsSeatTaken(int index) const { return taken_[static_cast<size_t>(index)]; }

private:
    void ShowSeat(int index, bool taken);

    int seatCount_ = 0;
    int takenCount_ = 0;
    int roomId_ = 0;
    float scale_ = 1.0f;
    std::string name_;
    CText numberText_;
    CText moneyText_;
    std::array<CImage, MAX_SEATS> seats_;
    std::array<bool, MAX_SEATS> taken_{};
    CImage lock_;
};
