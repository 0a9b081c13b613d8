#pragma once
// A game's stage number kept on its own. The stage switch lives in CClient; this holder stores the
// number it is given and nothing reads it.

class CGame {
public:
    void SetStage(int stage) { stage_ = stage; }
    int GetStage() const { return stage_; }

private:
    int stage_ = 0;
};
