#pragma once
// The Xoc Dia seat: the shared seat with the banker badge over the avatar. The stage's seven seats show
// the players; one more, the proxy seat, is never shown and stands for a player without a seat, so that
// the manager applies bets, wins and the banker role to everybody alike. An emptied seat loses its
// badge.

#include "table/CBasePlayer.h"
#include "ui/CImage.h"

class CPlayerXocDia : public CBasePlayer {
public:
    // The shared seat's widgets at `scale`, then the badge, hidden.
    void CreatePlayer(float scale);
    void SetLamCai(bool show);
    bool IsLamCai() const { return banker_; }
    // Empties the seat and takes its badge off.
    void Leave();

    bool IsProxy() const { return proxy_; }
    void SetProxy(bool proxy) { proxy_ = proxy; }
    CImage& GetBadge() { return badge_; }

private:
    CImage badge_;
    bool banker_ = false;
    bool proxy_ = false;
};
