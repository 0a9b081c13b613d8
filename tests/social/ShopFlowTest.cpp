// The shop from the main menu: the three tabs and their requests, the SMS composed from the
// configuration's template, and a phone-card top-up refused and accepted.

#include <gtest/gtest.h>

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "support/EngineDriver.h"
#include "util/CFunction.h"

namespace social_test {
namespace {

// The arrays are parallel: index 2 is an "MB" card of 50000 VND at a rate of 50000. "MB" appears
// at 0 and 2 with another network between them, so a filter that took neighbouring entries would
// show the wrong cards.
ObjectPtr CardRates() {
    ObjectPtr p = Status(true);
    p->PutUtfString("tyGiaType", "PP-CARD");
    p->PutUtfStringArray("arrLoaiThe", {"MB", "VT", "MB", "BIT"});
    p->PutDoubleArray("arrTyGia", {10000, 20000, 50000, 100000});
    p->PutDoubleArray("arrMenhGiaThe", {10000, 20000, 50000, 100000});
    p->PutUtfStringArray("arrDonViTien", {"VND", "VND", "VND", "VND"});
    return p;
}

// Each index is one offer, and every network has its own list of codes. The second offer is VT20
// for one network and MO20 for another.
ObjectPtr SmsRates() {
    ObjectPtr p = Status(true);
    p->PutUtfString("tyGiaType", "SMS");
    p->PutDoubleArray("arrTyGia", {15000, 30000});
    p->PutDoubleArray("arrMenhGiaThe", {10000, 20000});
    p->PutUtfStringArray("arrDonViTien", {"VND", "VND"});
    p->PutUtfStringArray("arrDonViTienGame", {"10000", "20000"});
    p->PutUtfStringArray("arrMaCodeVT", {"VT10", "VT20"});
    p->PutUtfStringArray("arrMaCodeVI", {"VI10", "VI20"});
    p->PutUtfStringArray("arrMaCodeMO", {"MO10", "MO20"});
    return p;
}

class ShopFlow : public SocialFlowTest {
protected:
    void SetUp() override {
        SocialFlowTest::SetUp();
        server.OnExtension(GET_TY_GIA_QUY_DOI, [](const sfstest::ExtensionCall& call) {
            // The type may be missing from the request, so it is tested before it is read.
            const std::string type =
                call.params->GetUtfString("tyGiaType") ? *call.params->GetUtfString("tyGiaType") : "";
            if (type == "PP-CARD") {
                call.Reply(CardRates());
            } else if (type == "SMS") {
                call.Reply(SmsRates());
            } else {
                // Any other type gets a good status and its own name back, with no rates.
                ObjectPtr p = Status(true);
                p->PutUtfString("tyGiaType", type);
                call.Reply(p);
            }
        });
        server.OnExtension(GET_CONFIG, [](const sfstest::ExtensionCall& call) {
            ObjectPtr p = Status(true);
            p->PutUtfString("configGroupKey", "SMS_FORMAT");
            // The Viettel template names its values out of order and holds a "%".
            p->PutUtfStringArray("arrConfigKey", {"SMS_MO", "SMS_VT", "SMS_VI", "SMS_NUMBER", "CARD_ACTIVE"});
            p->PutUtfStringArray("arrConfigValue",
                                 {"MW {0} {1} {2}", "NAP {1} {0} 100% {2}", "VI {0}", "9029", "1"});
            call.Reply(p);
        });
        EnterMenu();
    }
    CWindowShop& Shop() { return CGlobal::Gui.windowShop; }
    std::string Type(size_t i) {
        ObjectPtr p = Request(GET_TY_GIA_QUY_DOI, i);
        return p && p->GetUtfString("tyGiaType") ? *p->GetUtfString("tyGiaType") : "<none>";
    }
};

TEST_F(ShopFlow, TheCardTabAsksOnceAndShowsTheChosenNetworksRates) {
    CGlobal::Gui.frameMainMenu.OnClickButton(&CGlobal::Gui.frameMainMenu.btnBuyMoney);
    ASSERT_TRUE(Shop().GetVisible());
    EXPECT_EQ(Type(0), "PP-CARD");
    ObjectPtr first = Request(GET_TY_GIA_QUY_DOI, 0);
    EXPECT_EQ(*first->GetUtfString("currencyCode"), "QXV");
    EXPECT_EQ(*first->GetUtfString("PartnerId"), "LUMO24");
    ASSERT_TRUE(RunUntil([&] { return Shop().GetCardItems().size() == 4 && !BusyShown(); }));
    // Network 1 is selected without a press and stands for the "MB" cards.
    EXPECT_EQ(Shop().GetCardNetwork(), 1);
    const bool mobiShown[] = {true, false, true, false};
    // All four buttons exist whichever network is chosen; changing the network only shows and
    // hides them, so the indices still match those of the rates.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Shop().GetCardButtons()[i]->GetVisible(), mobiShown[i]) << i;
    }
    // Both values are 50000 at index 2 and are shortened to 50K, one with the game's unit and the
    // other with the unit from the answer.
    EXPECT_EQ(Shop().GetCardButtons()[2]->GetText(), "50K Lumo");
    EXPECT_EQ(Shop().GetCardTexts()[2]->GetText(), "50K VND");
    // Network 4 leaves just the "BIT" card at index 3.
    Shop().OnClickButton(&Shop().GetCardNetworkButton(4));
    EXPECT_TRUE(Shop().GetCardButtons()[3]->GetVisible());
    EXPECT_FALSE(Shop().GetCardButtons()[0]->GetVisible());

    Shop().SetVisible(false);
    Shop().Show();
    RunFor(std::chrono::milliseconds(100));
    // The filled card list is used again when the shop is reopened, so the count stays at 1.
    EXPECT_EQ(CountOf(GET_TY_GIA_QUY_DOI), 1u);
}

TEST_F(ShopFlow, TheSmsTabReadsTheConfigurationEachTimeAndComposesFromTheTemplate) {
    // Set before the shop is shown, because the SMS network is chosen from the carrier; this name
    // must lead to network 2, as checked below.
    CGlobal::Function.carrier = "Viettel Telecom";
    Shop().Show();
    ASSERT_TRUE(RunUntil([&] { return !Shop().GetCardItems().empty(); }));
    // An offer tapped before the configuration came sends nothing.
    Shop().GetTabs().ActiveTab(CWindowShop::TAB_SMS, false);
    // The offers are put in directly, which gives a button to press while there is still no
    // template to compose from.
    Shop().CreateSMSList(SmsRates());
    // The composed SMS is checked through the log, so the capture has to begin before the first
    // offer is pressed and stay in place to the end.
    test_support::LogCapture log;
    Shop().OnClickButton(Shop().GetSmsButtons()[0].get());
    EXPECT_EQ(Message(), "Có lỗi trong quá trình soạn tin");
    EXPECT_FALSE(log.Contains("JavaOpenSms"));
    HideMessage();

    Shop().GetTabs().ActiveTab(CWindowShop::TAB_SMS, true);
    // The request alone is not enough: the template must have been stored before an offer can be
    // composed.
    ASSERT_TRUE(RunUntil(
        [&] { return CountOf(GET_CONFIG) == 1 && !Shop().controller.GetCurrentTemplate().empty(); }));
    Shop().GetTabs().ActiveTab(CWindowShop::TAB_SMS, true);
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_CONFIG) == 2; }));
    // The SMS list was filled above, so only the configuration is asked for again.
    EXPECT_EQ(CountOf(GET_TY_GIA_QUY_DOI), 1u);
    EXPECT_EQ(*Request(GET_CONFIG, 1)->GetUtfString("configGroupKey"), "SMS_FORMAT");
    EXPECT_EQ(CGlobal::GameUserData.GetSmsNetwork(), 2);

    // Offer 1 on network 2 uses "NAP {1} {0} 100% {2}". Value 0 is the code VT20, value 1 the user
    // id 77 and value 2 the amount 20000, which gives "NAP 77 VT20 100% 20000". The lone "%" must
    // come through unchanged.
    Shop().OnClickButton(Shop().GetSmsButtons()[1].get());
    EXPECT_TRUE(log.Contains("9029"));
    EXPECT_TRUE(log.Contains("NAP 77 VT20 100% 20000")) << "the values by index";
    // The player may choose another network.
    Shop().OnClickButton(&Shop().GetSmsNetworkButton(1));
    // The pressed network wins over the one found from the carrier: offer 0 now takes MO10 and the
    // template "MW {0} {1} {2}".
    Shop().OnClickButton(Shop().GetSmsButtons()[0].get());
    EXPECT_TRUE(log.Contains("MW MO10 77 10000"));
}

TEST_F(ShopFlow, TheAgentsTabAsksEveryTime) {
    Shop().Show();
    ASSERT_TRUE(RunUntil([&] { return !Shop().GetCardItems().empty(); }));
    // The second round activates a tab that is already active and must still send its request.
    // Request 0 was for the cards, so these two are at 1 and 2.
    for (int i = 0; i < 2; ++i) {
        Shop().GetTabs().ActiveTab(CWindowShop::TAB_AGENT, true);
    }
    EXPECT_EQ(Type(1), "");
    EXPECT_EQ(Type(2), "");
}

TEST_F(ShopFlow, APhoneCardTopUpIsCheckedRefusedAndAccepted) {
    server.OnExtension(NAP_TIEN_THE_CAO, [](const sfstest::ExtensionCall& call) {
        const bool ok = *call.params->GetUtfString("maTheCao") == "123456789";
        call.Reply(Status(ok, ok ? "Nạp thẻ thành công" : "Thẻ không hợp lệ"));
    });
    Shop().Show();
    ASSERT_TRUE(RunUntil([&] { return !Shop().GetCardItems().empty(); }));
    // Button 0 belongs to an "MB" card, and this network is what the form must send as nhaMang.
    Shop().OnClickButton(Shop().GetCardButtons()[0].get());
    CWindowNapThe& form = CGlobal::Gui.windowNapThe;
    ASSERT_TRUE(form.GetVisible());
    // Each case leaves one box blank and expects the message for that box.
    const struct {
        const char* code;
        const char* serial;
        const char* message;
    } checks[] = {{"", "S1", "Bạn chưa nhập mã thẻ"}, {"999", "", "Bạn chưa nhập serial của thẻ"}};
    for (const auto& c : checks) {
        form.GetCodeBox().SetText(c.code);
        form.GetSerialBox().SetText(c.serial);
        form.OnClickButton(&form.GetOkButton());
        EXPECT_EQ(Message(), c.message);
        HideMessage();
    }
    form.GetCodeBox().SetText("999");
    form.GetSerialBox().SetText("S1");
    form.OnClickButton(&form.GetOkButton());
    ObjectPtr refused = Request(NAP_TIEN_THE_CAO, 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused->GetUtfString("nhaMang"), "MB");
    EXPECT_EQ(*refused->GetUtfString("serialTheCao"), "S1");
    EXPECT_EQ(*refused->GetUtfString("currencyCode"), "QXV");
    ASSERT_TRUE(RunUntil([&] { return Message() == "Thẻ không hợp lệ"; }));
    // After a refusal both windows stay open so the player can correct the entry.
    EXPECT_TRUE(form.GetVisible());
    EXPECT_TRUE(Shop().GetVisible());
    HideMessage();

    // Only the code is typed again. The serial is still in its box from the refused attempt; had
    // it been cleared, the message about the missing serial would come instead.
    form.GetCodeBox().SetText("123456789");
    form.OnClickButton(&form.GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return Message() == "Nạp thẻ thành công"; }));
    EXPECT_FALSE(form.GetVisible());
    EXPECT_FALSE(Shop().GetVisible());
    EXPECT_EQ(form.GetCardCode(), "") << "hiding empties the boxes";
    EXPECT_FALSE(BusyShown());
}

TEST_F(ShopFlow, RatesOfASwitchedOffTopUpAreDropped) {
    // During the store review every top-up kind reads as switched off.
    CGlobal::GameUserData.SetAppInReviewStatus(false);
    Shop().Show();
    // The request still goes out and is answered. It is the rates in the answer that are dropped,
    // which is why the list is checked only after the reply has been handled.
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_TY_GIA_QUY_DOI) == 1 && !BusyShown(); }));
    RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Shop().GetCardItems().empty());
    Shop().SetVisible(false);
    Shop().Show();
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_TY_GIA_QUY_DOI) == 2; })) << "an empty list asks again";
}

}  // namespace
}  // namespace social_test
