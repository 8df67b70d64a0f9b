/// A host that answers the library's callbacks, in turn, as it should, or as a careless one would: counts too large or
/// below zero, texts that fill their fields with no end, NaN, infinite, zero and negative prices, 0, 1 or 30,000 bars.
/// It never writes past what the library says it has room for: its lies are in the answers, not in the library's
/// memory.
#pragma once

#include "Dice.h"

#include "support/ScriptedHost.h"

namespace monkey
{

enum class Mood
{
    Kind,
    Hostile,
};

class HostileHost
{
public:
    /// Puts a script in front of every request of the scripted host; it answers kindly until told otherwise.
    HostileHost(test::ScriptedHost& host, Dice& dice);
    ~HostileHost();

    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    void SetMood(Mood mood) { m_mood = mood; }
    Mood GetMood() const { return m_mood; }

    /// Bars as a careless host or a careless WM_UNIT_SETDATA gives them: 0, 1, a few or `most`, with any prices and
    /// dates.
    std::vector<BarRecord> HostileBars(int most);

private:
    int Data(const qvnhost::DataCall& call);
    int Command(const qvnhost::CommandCall& call);
    int Service(const qvnhost::ServiceCall& call);

    int Bars(const qvnhost::DataCall& call);
    int CodeTable(const qvnhost::DataCall& call, int entrySize, bool hostile);
    void Spoil(HostDataRequest request, void* buffer, int count);
    void SpoilText(char* field, int size);
    void SpoilFloat(std::byte* at);

    test::ScriptedHost& m_host;
    Dice& m_dice;
    Mood m_mood = Mood::Kind;
    int m_claimedTableSize = 0; ///< The size of a code table last answered, for which the library makes room.
};

} // namespace monkey
