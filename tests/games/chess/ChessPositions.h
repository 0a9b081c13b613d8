#pragma once
// Builders of the chess server's commands for the tests: the start position, "banCo", the players,
// the clocks, a start, an announced move and a result. Points are written in the server's coordinates
// (column, row), red's general at (4, 0). The opponent is "an"; the local player is "toi".

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "games/chess/rules/ConStantCoTuong.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

struct ChessPositions {
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;
    static constexpr const char* kLocal = "toi";

    // An answer with "status" true.
    static ObjectPtr Answer() {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutBool(Params::STATUS, true);
        return p;
    }
    static constexpr int RED = ConStantCoTuong::PHE_DO;
    static constexpr int BLACK = ConStantCoTuong::PHE_DEN;
    static constexpr const char* kOpponent = "an";

    struct Entry {
        int side, kind, index, column, row;
    };
    // The start position: red on rows 0 to 3, black on rows 6 to 9.
    static std::vector<Entry> StartPosition() {
        std::vector<Entry> list;
        for (int side : {RED, BLACK}) {
            const auto row = [side](int r) { return side == RED ? r : 9 - r; };
            const int back[9] = {4, 2, 5, 6, 7, 6, 5, 2, 4};  // chariot, horse, elephant, advisor, general...
            int seen[8] = {};
            for (int c = 0; c < 9; ++c) {
                list.push_back({side, back[c], seen[back[c]]++, c, row(0)});
            }
            list.push_back({side, 3, 0, 1, row(2)});
            list.push_back({side, 3, 1, 7, row(2)});
            for (int i = 0; i < 5; ++i) {
                list.push_back({side, 1, i, 2 * i, row(3)});
            }
        }
        return list;
    }
    // "banCo" of the entries; `coUp` gives Co Up's numbering ("thuTu" 0 to 14 for the non-generals,
    // counted in the load order) and "isUp".
    static ArrayPtr Board(const std::vector<Entry>& entries, bool coUp = false, bool faceDown = true) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const Entry& e : entries) {
            auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            p->PutInt(Params::PHE, e.side);
            p->PutInt(Params::QUAN_CO, e.kind);
            p->PutInt(Params::THU_TU, coUp ? CoUpIndex(e.kind, e.index) : e.index);
            p->PutInt(Params::HANG, e.row);
            p->PutInt(Params::COT, e.column);
            if (coUp) {
                p->PutBool(Params::IS_UP, faceDown && e.kind != 7);
            }
            list->AddSFSObject(p);
        }
        return list;
    }
    // Co Up's "thuTu" of a start piece: its Co Tuong slot less one.
    static int CoUpIndex(int kind, int index) {
        return kind == 7 ? 0 : ConStantCoTuong::SlotOf(kind, index) - 1;
    }
    static ObjectPtr ChessPlayer(int side, const std::string& name, bool ready = false) {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutInt(Params::PHE, side);
        p->PutUtfString(Params::USER_ID, std::to_string(100 + side));
        p->PutUtfString(Params::USER_NAME, name);
        p->PutUtfString(Params::USER_DISPLAY_NAME, name);
        p->PutDouble(Params::USER_CASH, 10000);
        p->PutUtfString(Params::USER_AVATAR, "2");
        p->PutBool(Params::IS_READY, ready);
        return p;
    }
    // The two players with the local one on `mySide` (0: two others, red "an" and black "binh").
    static ArrayPtr Players(int mySide, bool ready) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        if (mySide == 0) {
            list->AddSFSObject(ChessPlayer(RED, kOpponent, ready));
            list->AddSFSObject(ChessPlayer(BLACK, "binh", ready));
        } else {
            list->AddSFSObject(ChessPlayer(mySide, kLocal, ready));
            list->AddSFSObject(ChessPlayer(mySide == RED ? BLACK : RED, kOpponent, ready));
        }
        return list;
    }
    static ObjectPtr Clocks(ObjectPtr p, float red, float black, float turn) {
        p->PutFloat(Params::TIME_REMAIN_DO, red);
        p->PutFloat(Params::TIME_REMAIN_DEN, black);
        p->PutFloat(Params::TIME_REMAIN, turn);
        return p;
    }
    static ObjectPtr Start(int mySide, int toMove, const ArrayPtr& board, float clock = 600, float turn = 90) {
        ObjectPtr p = Clocks(Answer(), clock, clock, turn);
        p->PutInt(Params::PHE, mySide);
        p->PutInt(Params::CURRENT_PHE, toMove);
        p->PutSFSArray(Params::BAN_CO, board);
        return p;
    }
    // An announced move (server coordinates) with both clocks and the next turn's time.
    static ObjectPtr MoveOf(int side, int kind, int index, int column, int row, float red = 500, float black = 500,
                            float turn = 90) {
        ObjectPtr p = Clocks(Answer(), red, black, turn);
        p->PutInt(Params::PHE, side);
        p->PutInt(Params::QUAN_CO, kind);
        p->PutInt(Params::THU_TU, index);
        p->PutInt(Params::TO_COT, column);
        p->PutInt(Params::TO_HANG, row);
        return p;
    }
    static ObjectPtr Finish(int winner) {
        ObjectPtr p = Answer();
        p->PutInt(Params::PHE, winner);
        return p;
    }

};
