/*
 * Checks how the ATM customer's request comes about: which process is next, and which PIN and
 * amount go with it. The process follows a cycle kept in the player preferences, so each draw
 * depends on what the last one stored. The first tests call the static functions on an emptied
 * store without a scene; the last draws whole requests through a customer in the built scene.
 */
#include <climits>
#include <string>

#include "atm_fixture.hpp"

using namespace atmtest;
using desk::ATMCustomerController;
using desk::ATMProcessType;

namespace {

bool HasZero(int n) { return std::to_string(n).find('0') != std::string::npos; }

class ATMRequestTest : public ::testing::Test {
protected:
    // The log and the preferences are shared by the whole test program, so both are emptied before
    // each test. Echo is off because one test provokes a message, and TearDown turns it on again.
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
    }
    void TearDown() override { platform::Log::SetEcho(true); }
    // The default of -99 is no process, so a missing value cannot pass for Check, which is 0.
    static int Stored() { return platform::PlayerPrefs::GetInt(ATMCustomerController::KEY_PROCESS, -99); }
};

TEST_F(ATMRequestTest, TheProcessGoesCheckWithdrawDepositCheckFromAFreshStore) {
    // Four draws for three processes, so that the step from the last back to the first is covered.
    const ATMProcessType expected[] = {ATMProcessType::Check, ATMProcessType::Withdraw, ATMProcessType::Deposit,
                                       ATMProcessType::Check};
    for (ATMProcessType process : expected) {
        EXPECT_EQ(ATMCustomerController::NextProcess(), process);
        EXPECT_EQ(Stored(), static_cast<int>(process)) << "stored for the next task";
    }
    EXPECT_FALSE(platform::Log::Contains("no number"));
}

// Whatever was stored, the next process is one of the cycle; only a text is reported.
TEST_F(ATMRequestTest, AnyStoredValueGivesAProcessInTheCycle) {
    struct Case {
        const char* label;
        int stored;
        ATMProcessType next;
    };
    // The next process is the stored value plus one, modulo 3 and never negative. For 999 that is
    // 1000 mod 3 = 1, Withdraw; for -5 it is -4, which wraps to 2, Deposit. The largest int must
    // not overflow when one is added: 2147483648 mod 3 = 2.
    const Case cases[] = {
        {"the last one", 2, ATMProcessType::Check},
        {"minus one", -1, ATMProcessType::Check},
        {"minus five", -5, ATMProcessType::Deposit},
        {"the largest number", INT_MAX, ATMProcessType::Deposit},
        {"the smallest number", INT_MIN, ATMProcessType::Deposit},
        {"a big one", 999, ATMProcessType::Withdraw},
    };
    for (const Case& c : cases) {
        platform::PlayerPrefs::SetInt(ATMCustomerController::KEY_PROCESS, c.stored);
        EXPECT_EQ(ATMCustomerController::NextProcess(), c.next) << c.label;
        EXPECT_EQ(Stored(), static_cast<int>(c.next)) << c.label;
    }
    EXPECT_FALSE(platform::Log::Contains("no number"));

    // A text is treated like an empty store: the cycle starts again at Check, and the number 0
    // replaces the text.
    platform::PlayerPrefs::SetString(ATMCustomerController::KEY_PROCESS, "Deposit");
    EXPECT_EQ(ATMCustomerController::NextProcess(), ATMProcessType::Check);
    EXPECT_EQ(Stored(), 0) << "a number again";
    int lines = 0;
    for (const auto& line : platform::Log::Lines()) lines += line.text.find("no number") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(ATMRequestTest, PinsAndWithdrawAmountsNeverHoldAZero) {
    // Many seeds, since a single draw would often lack a zero by luck. The seed is printed on
    // failure so that the draw can be repeated.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::Random::Seed(seed);
        const int pin = ATMCustomerController::RandomDigits(ATMCustomerController::PIN_LENGTH);
        const int amount = ATMCustomerController::RandomDigits(ATMCustomerController::WITHDRAW_LENGTH);
        ASSERT_TRUE(pin >= 1111 && pin <= 9999 && !HasZero(pin)) << "seed " << seed << ": " << pin;
        ASSERT_TRUE(amount >= 111 && amount <= 999 && !HasZero(amount)) << "seed " << seed << ": " << amount;
    }
}

// Through the scene: the customer's request as it is drawn when the task begins.
TEST_F(ATMTest, TheCustomerDrawsARequestForItsProcess) {
    Build();
    struct Case {
        ATMProcessType process;
        int min, max;
    };
    const Case cases[] = {{ATMProcessType::Deposit, 400, 699}, {ATMProcessType::Withdraw, 111, 999}};
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            // Needed in every round, because Init stores the process it has drawn and the next
            // round would otherwise move on to another.
            platform::PlayerPrefs::SetInt(ATMCustomerController::KEY_PROCESS, static_cast<int>(c.process) - 1);
            customer().Init();
            EXPECT_EQ(customer().Process(), c.process);
            EXPECT_GE(customer().Amount(), c.min);
            EXPECT_LE(customer().Amount(), c.max);
            // Only withdraw amounts are typed digit by digit, so a deposit such as 450 may hold a
            // zero.
            if (c.process == ATMProcessType::Withdraw) {
                EXPECT_FALSE(HasZero(customer().Amount()));
            }
            EXPECT_FALSE(HasZero(customer().PIN()));
            EXPECT_FALSE(customer().Name().empty());
        }
    }
}

}  // namespace
