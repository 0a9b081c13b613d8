#pragma once
// The stage numbers of the stage switch: the three screens, then the eleven tables, in the fixed
// order in which the switch visits them. They convert to int, the type CClient::SetStage takes.

struct StageType {
    enum Value : int {
        Login = 0,
        MainMenu = 1,
        Lobby = 2,
        TLMN = 3,
        XiTo = 4,
        CoTuong = 5,
        CoUp = 6,
        Chan = 7,
        XocDia = 8,
        MauBinh = 9,
        Sam = 10,
        Lieng = 11,
        TaLa = 12,
        BaCay = 13,
    };
    static constexpr int COUNT = 14;
};
