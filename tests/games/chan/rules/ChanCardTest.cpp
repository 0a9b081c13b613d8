/*
 * Pins down the numbering that turns a card id into what is drawn and heard for it. Tables of
 * expected rows drive the lookups: an id gives a kind, the kind gives a name, and names lead on to
 * picture paths and voice clips. Ids outside 0..99 must get a fixed "no card" answer rather than
 * fail. The tests share no state, so their order does not matter; the last one fixes the protocol
 * strings by value.
 */
#include "games/chan/rules/ChanCard.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/chan/rules/ConstantChan.h"

namespace {

// Expected answers for one id; `storedId` is what CardId makes of it, -1 when it is not a card.
struct CardCase {
    int id;
    int storedId;
    int kind;
    int number;
    const char* name;
};

TEST(ChanCard, IdKindNumberAndName) {
    // Four ids make a kind, id / 4 + 1, so 15 gives 3 + 1 = 4. From kind 2 on, three kinds share a
    // number, (kind - 2) / 3 + 2, so kind 14 gives 6. The ids -1 and 100 sit just outside the
    // range.
    const CardCase cases[] = {
        {0, 0, 1, 1, "chi_vawn"},     {3, 3, 1, 1, "chi_vawn"},     {4, 4, 2, 2, "nhi_vawn"},
        {8, 8, 3, 2, "nhi_vajn"},     {15, 15, 4, 2, "nhi_sach"},   {16, 16, 5, 3, "tam_vawn"},
        {52, 52, 14, 6, "luc_vawn"},  {64, 64, 17, 7, "that_vawn"}, {96, 96, 25, 9, "cuu_sach"},
        {99, 99, 25, 9, "cuu_sach"},  {-1, -1, 0, -1, "null"},      {100, -1, 0, -1, "null"},
        {INT_MIN, -1, 0, -1, "null"}, {INT_MAX, -1, 0, -1, "null"},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(chan::CardId(c.id), c.storedId);
        EXPECT_EQ(chan::CardKind(c.id), c.kind);
        EXPECT_EQ(chan::CardNumber(c.id), c.number);
        EXPECT_STREQ(chan::KindName(chan::CardKind(c.id)), c.name);
        // An id that is no card still gets a path, "gui/chan/null.png", not an empty string.
        EXPECT_EQ(chan::CardPicture(c.id), std::string("gui/chan/") + c.name + ".png");
    }
    EXPECT_STREQ(chan::KindName(26), "null");
    EXPECT_STREQ(chan::KindName(-3), "null");
}

// The deck: 25 kinds of four cards; the chi chi alone has the number 1, and each number 2..9 has three
// kinds, whose names share the number's word.
TEST(ChanCard, DeckComposition) {
    std::map<int, int> cardsOfKind;
    std::map<int, std::set<int>> kindsOfNumber;
    for (int id = 0; id < chan::kCardCount; ++id) {
        ++cardsOfKind[chan::CardKind(id)];
        kindsOfNumber[chan::CardNumber(id)].insert(chan::CardKind(id));
    }
    EXPECT_EQ(cardsOfKind.size(), 25u);
    for (const auto& [kind, count] : cardsOfKind) {
        EXPECT_EQ(count, 4) << kind;
    }
    EXPECT_EQ(kindsOfNumber[1].size(), 1u);
    for (int number = 2; number <= 9; ++number) {
        // Must be an ASSERT: begin() is dereferenced next, which is undefined for an empty set.
        ASSERT_EQ(kindsOfNumber[number].size(), 3u) << number;
        const std::string first = chan::KindName(*kindsOfNumber[number].begin());
        const std::string word = first.substr(0, first.find('_'));
        for (int kind : kindsOfNumber[number]) {
            // The underscore is compared too, so a longer word that merely begins alike does not
            // pass.
            EXPECT_EQ(std::string(chan::KindName(kind)).substr(0, word.size() + 1), word + "_") << kind;
        }
    }
}

// Each kind speaks its own name: "nhi_vawn" is "chan/nhivawn.mp3" first.
TEST(ChanCard, EveryKindHasItsOwnVoice) {
    // Kinds run from 1 to 25; 0 is the kind of an id that is no card.
    EXPECT_TRUE(chan::KindVoiceClips(0).empty());
    EXPECT_TRUE(chan::KindVoiceClips(26).empty());
    for (int kind = 1; kind <= 25; ++kind) {
        std::string name = chan::KindName(kind);
        name.erase(name.find('_'), 1);
        std::string expected = "chan/" + name + ".mp3";
        if (kind == ConstantChan::CHI_VAWN) {
            expected = "chan/chichi.mp3";
        } else if (kind == ConstantChan::LUC_SACH) {
            expected = "chan/lucsach";
        }
        const std::vector<std::string> clips = chan::KindVoiceClips(kind);
        ASSERT_FALSE(clips.empty()) << kind;
        EXPECT_EQ(clips[0], expected) << kind;
        EXPECT_LE(clips.size(), 2u) << kind;
    }
    // The throw clip keeps the underscore of the kind's name, and kind 1 has no special spelling
    // here.
    EXPECT_EQ(chan::ThrowVoice(0), "chan/chi_vawn.mp3");
    EXPECT_EQ(chan::ThrowVoice(99), "chan/cuu_sach.mp3");
    EXPECT_EQ(chan::ThrowVoice(-1), "");
}

struct VoiceCase {
    int id;
    int playerState;
    int pick;
    std::vector<std::string> candidates;
};

TEST(ChanCard, DrawnCardVoiceCandidates) {
    // `pick` wraps round the kind's clips: id 12 has two, so -1 takes the second and 2 the first
    // again. In state 3 some numbers add extras after that clip: one for the threes and the seven
    // here, two for the eight and the nine. States 1 and 2 add none.
    const VoiceCase cases[] = {
        {20, 3, 0, {"chan/tamvajn.mp3", "chan/botomomleo.mp3"}},
        {20, 2, 0, {"chan/tamvajn.mp3"}},
        {24, 3, 0, {"chan/tamsach.mp3", "chan/botomomleo.mp3"}},
        {64, 3, 1, {"chan/thatvawn.mp3", "chan/botomomleo.mp3"}},
        {80, 3, 1, {"chan/batvajncachep.mp3", "chan/taydo.mp3", "chan/bomdo.mp3"}},
        {80, 1, 0, {"chan/batvajn.mp3"}},
        {96, 3, 0, {"chan/cuusach.mp3", "chan/taydo.mp3", "chan/bomdo.mp3"}},
        {12, 3, -1, {"chan/chonggay.mp3"}},
        {12, 3, 2, {"chan/nhisach.mp3"}},
        {0, 3, 7, {"chan/chichi.mp3"}},
        {-1, 3, 0, {}},
        {100, 3, 0, {}},
    };
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in state " + std::to_string(c.playerState));
        EXPECT_EQ(chan::PlaySoundCandidates(c.id, c.playerState, c.pick), c.candidates);
    }
}

TEST(ConstantChan, NamesAndKeysAsTheServerSpellsThem) {
    namespace C = ConstantChan::Commands;
    namespace K = ConstantChan::Constants;
    // STREQ compares the text; EXPECT_EQ on two `const char*` would compare addresses.
    EXPECT_STREQ(C::PLAYER_READY, "PLAYER_READY");
    EXPECT_STREQ(C::PLAYER_HUY_CHIU, "PLAYER_HUY_CHIU");
    EXPECT_STREQ(C::XEM_NOC, "XEM_NOC");
    EXPECT_STREQ(C::NEXT_PLAYER, "NEXT_PLAYER");
    // Keys whose text does not follow their constant's name.
    EXPECT_STREQ(K::PARS_ERROR_MESSAGE, "ErrMsg");
    EXPECT_STREQ(K::PARS_USER_SEX, "Sex");
    EXPECT_STREQ(K::PARS_TURNING_CARD, "turnCard");
    EXPECT_STREQ(K::PARS_MATCHING_CARD, "matchCard");
    EXPECT_STREQ(K::PARS_LAST_CMD, "lastCMD");
    EXPECT_STREQ(K::PARS_PLAYER_ID, "playerID");
    EXPECT_STREQ(K::PARS_AUDIO, "parsAudio");
    EXPECT_STREQ(K::PARS_IS_READY, "isReady");
    EXPECT_STREQ(K::USER_VAR_HUONG_DAN, "HuongDan");
    EXPECT_STREQ(K::USER_VAR_U417, "U417");
    // Two names of the same clip file.
    EXPECT_STREQ(ConstantChan::Audios::AUDIO_BAN_CAI, ConstantChan::Audios::AUDIO_AN_GI_DANH_NAY[0]);
    EXPECT_EQ(std::size(ConstantChan::Audios::AUDIO_XUONG_U), 19u);
    EXPECT_STREQ(ConstantChan::CARD_NAME_TEXT[ConstantChan::CUU_SACH], "cuu_sach");
}

}  // namespace
