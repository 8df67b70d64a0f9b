/*
 * Checks the two services that need the user: picking instruments and typing a code. The fixture
 * is itself the user interface that the services call back, so a test sets the user's answer first
 * and then looks at the reply that the services build from it.
 */
#include "services/Services.h"

#include <gtest/gtest.h>

namespace qvnhost
{
namespace
{

class HostPrompts : public testing::Test, public UserInterface
{
protected:
    HostPrompts() { m_services.SetUi(this); }

    std::vector<const Instrument*> PickInstruments(std::size_t) override
    {
        const Market& market = m_services.GetMarket();
        return {market.Find("AP00"), market.Find("612345"), market.Find("399001")};
    }

    std::string AskForCode(const CodeInputBlock&) override { return m_typed; }

    int Type(const char* code, CodeInputReply& reply)
    {
        m_typed = code;
        CodeInputBlock place{};
        int size = sizeof reply;
        return m_services.Answer(ServiceCall{HostServiceRequest::CodeInput, &place, sizeof place, &reply, &size});
    }

    Services m_services{DataFolder{}};
    std::string m_typed;
};

TEST_F(HostPrompts, PicksStayWithinTheBufferAndReportTheBytesFilled)
{
    PickedInstrument picks[3] = {};
    // One byte short of three records of 25 bytes: 74 bytes hold two whole records, so 50 are
    // reported and the third stays untouched.
    int size = sizeof picks - 1;
    EXPECT_EQ(m_services.Answer(ServiceCall{HostServiceRequest::PickInstruments, nullptr, 0, picks, &size}), 2);
    EXPECT_EQ(size, 50);
    EXPECT_EQ(int{picks[0].market}, 28);
    EXPECT_STREQ(picks[1].code, "612345");
    EXPECT_STREQ(picks[2].code, "");
}

TEST_F(HostPrompts, CodeInputTellsCancelledRejectedAndAcceptedApart)
{
    CodeInputReply reply{};
    EXPECT_EQ(Type("", reply), 0);
    // A rejected code gives a negative answer and leaves the reply empty; a cancelled box gives 0.
    EXPECT_LT(Type("nobody", reply), 0);
    EXPECT_STREQ(reply.code, "");

    EXPECT_GT(Type("920185", reply), 0);
    EXPECT_STREQ(reply.code, "920185");
    EXPECT_EQ(int{reply.market}, kMarketBeijing);
}

} // namespace
} // namespace qvnhost
