/*
 * Gives InputFeeder hand-made SDL events and checks what reaches the engine's touch and key
 * listeners or an open edit box. The helpers build one event each and pass it to Feed, which hands
 * it over and runs a frame; by then the listeners have filled heard_ and keys_. SDL counts y from
 * the top of the window and the engine from the bottom, so expected heights are flipped.
 */
#include "platform/desktop/InputFeeder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/EventListener.h"
#include "support/EngineDriver.h"

namespace {

using engine::TouchPhase;

// A touch as a listener saw it, copied by value so that the checks need no Touch pointer after the
// callback has returned.
struct Heard {
    TouchPhase phase;
    int id;
    float x;
    float y;
};

// Records what the engine's listeners hear from the events the feeder is given.
class InputFeederTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        // This override hides the base version, so it has to be called by hand, before anything is
        // added to the dispatcher.
        EngineTest::SetUp();
        auto touches = engine::EventListenerTouchAllAtOnce::Create();
        auto record = [this](TouchPhase phase) {
            // The phase is captured by value because the parameter of the outer lambda is gone
            // long before an event arrives. Each touch in the list gets its own entry, so two
            // fingers in one event give two.
            return [this, phase](const std::vector<engine::Touch*>& list, engine::Event*) {
                for (engine::Touch* t : list) {
                    heard_.push_back({phase, t->GetId(), t->GetLocation().x, t->GetLocation().y});
                }
            };
        };
        touches->onTouchesBegan = record(TouchPhase::Began);
        touches->onTouchesMoved = record(TouchPhase::Moved);
        touches->onTouchesEnded = record(TouchPhase::Ended);
        touches->onTouchesCancelled = record(TouchPhase::Cancelled);
        auto keys = engine::EventListenerKeyboard::Create();
        keys->onKeyPressed = [this](engine::KeyCode k, engine::Event*) {
            keys_.push_back(static_cast<int>(k));
        };
        keys->onKeyReleased = [this](engine::KeyCode k, engine::Event*) {
            // Releases are stored as the negative code, so one list shows presses and releases in
            // order: pressing and letting go of S gives 142, -142.
            keys_.push_back(-static_cast<int>(k));
        };
        auto& dispatcher = engine::Director::Instance().GetEventDispatcher();
        dispatcher.AddEventListenerWithFixedPriority(touches, 1);
        dispatcher.AddEventListenerWithFixedPriority(keys, 1);
    }

    // What the feeder passes on is heard in the next engine frame, so a frame is run after each
    // event and a test can check the lists straight away.
    void Feed(const SDL_Event& event) {
        feeder_.Handle(event);
        test_support::RunFrames(1);
    }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union whose motion and button members are laid out differently, so the
        // type decides which one to fill. The button argument has no effect on a motion.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Feed(e);
    }
    // SDL reports finger positions as fractions of the window, not pixels: 0.5, 0.5 in a window of
    // 1280 by 720 is the point 640, 360.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Feed(e);
    }
    // A repeat other than zero marks the key-down events SDL sends while a key is held.
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Feed(e);
    }
    void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts out zeroed and the last byte is never copied to, so the text stays
        // terminated; longer text would be cut.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        Feed(e);
    }

    // The window size is needed both to flip y and to scale fingers: a mouse y of 50 becomes 720 -
    // 50 = 670.
    desktop::InputFeeder feeder_{1280, 720};
    std::vector<Heard> heard_;
    std::vector<int> keys_;
};

TEST_F(InputFeederTest, LeftMouseButtonIsTouchZeroWithYFlipped) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: nothing
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEMOTION, 130, 60);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);  // other buttons are not touches
    Mouse(SDL_MOUSEBUTTONUP, 130, 60);
    ASSERT_EQ(heard_.size(), 3u);
    EXPECT_EQ(heard_[0].phase, TouchPhase::Began);
    EXPECT_EQ(heard_[0].id, 0);
    EXPECT_FLOAT_EQ(heard_[0].x, 100);
    EXPECT_FLOAT_EQ(heard_[0].y, 670);
    EXPECT_EQ(heard_[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(heard_[1].y, 660);
    EXPECT_EQ(heard_[2].phase, TouchPhase::Ended);
    EXPECT_EQ(feeder_.GetActiveTouchCount(), 0u);
}

TEST_F(InputFeederTest, FingersTakeTheLowestFreeIds) {
    Finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 502, 0.25f, 0.25f);
    Finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    // Finger 501 has given back id 0, so 503 gets it although 502 still holds 1. Its y of 1.0 is
    // the bottom edge, which the engine sees as 0.
    Finger(SDL_FINGERDOWN, 503, 0.75f, 1.0f);
    Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f);  // a finger never seen down
    ASSERT_EQ(heard_.size(), 4u);
    EXPECT_EQ(heard_[0].id, 0);
    EXPECT_FLOAT_EQ(heard_[0].x, 640);
    EXPECT_FLOAT_EQ(heard_[0].y, 360);
    EXPECT_EQ(heard_[1].id, 1);
    EXPECT_FLOAT_EQ(heard_[1].y, 540);
    EXPECT_EQ(heard_[2].phase, TouchPhase::Ended);
    EXPECT_EQ(heard_[2].id, 0);
    EXPECT_EQ(heard_[3].id, 0);  // the freed id is given again
    EXPECT_FLOAT_EQ(heard_[3].y, 0);
}

TEST_F(InputFeederTest, LosingTheFocusCancelsHeldTouches) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // The mouse and the finger hold one touch each, so losing the focus has to produce two
    // cancels. Without them the engine would go on treating both as held.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed(e);
    ASSERT_EQ(heard_.size(), 4u);
    EXPECT_EQ(heard_[2].phase, TouchPhase::Cancelled);
    EXPECT_EQ(heard_[3].phase, TouchPhase::Cancelled);
    EXPECT_FLOAT_EQ(heard_[2].y, 620);  // where the touch last was
    EXPECT_EQ(feeder_.GetActiveTouchCount(), 0u);
}

TEST_F(InputFeederTest, KeysArriveAsEngineCodesOncePerPress) {
    Key(SDL_KEYDOWN, SDLK_s);
    Key(SDL_KEYDOWN, SDLK_s, 1);  // auto-repeat of a held key
    Key(SDL_KEYUP, SDLK_s);
    // The auto-repeat adds no second 142.
    EXPECT_EQ(keys_, (std::vector<int>{142, -142}));
}

TEST_F(InputFeederTest, TypingGoesToTheEditBoxWithTheKeyboardAndToNoKeyListener) {
    auto box = engine::EditBox::Create({200, 40}, "");
    GetScene().AddChild(box.get());
    box->OpenKeyboard();
    Text("Tiế");
    // A typed letter arrives from SDL both as a key and as text. The box takes only the text, so
    // the s is entered once; the text runs Tiế, Tiếs, back to Tiế after Backspace, then Tiến.
    Key(SDL_KEYDOWN, SDLK_s);
    Text("s");
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Text("n");
    EXPECT_EQ(box->GetText(), "Tiến");
    EXPECT_TRUE(keys_.empty());
    Key(SDL_KEYDOWN, SDLK_RETURN);  // submits and gives the keyboard back
    EXPECT_FALSE(box->HasKeyboard());
    Key(SDL_KEYDOWN, SDLK_s);
    // The single entry is the S pressed after the box closed. The Return that submitted the text
    // was not passed on to the listener either.
    EXPECT_EQ(keys_, (std::vector<int>{142}));
}

TEST_F(InputFeederTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(feeder_.IsQuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    // Quitting is a flag on the feeder itself, so no engine frame has to run before it can be
    // read.
    feeder_.Handle(e);
    EXPECT_TRUE(feeder_.IsQuitRequested());
}

}  // namespace
