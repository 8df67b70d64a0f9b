/// The monkey's one source of chance. Everything it does follows from the seed, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace monkey
{

class Dice
{
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    /// From 0 to `count` - 1; 0 when `count` is not above 0.
    int Below(int count) { return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_engine); }

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

    /// True with the chance `percent` in 100.
    bool Chance(int percent) { return Below(100) < percent; }

    std::uint32_t Bits() { return static_cast<std::uint32_t>(m_engine()); }

    template <typename Value>
    Value Pick(std::initializer_list<Value> values)
    {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

    template <typename Value>
    const Value& Pick(const std::vector<Value>& values)
    {
        return values[Below(static_cast<int>(values.size()))];
    }

    /// A float that a careless host might send: NaN, infinities, zero, negatives, extremes, or an ordinary price.
    float HostileFloat();

    /// `length` bytes with no NUL among them: lone GBK lead bytes, format directives, separators, plain letters.
    std::string Unterminated(int length);

    /// A text of up to `maxLength` bytes, GBK or plain, that a user might type or a file might hold.
    std::string Text(int maxLength);

    /// Random bytes, NUL included.
    std::string Bytes(int length);

private:
    std::mt19937_64 m_engine;
};

} // namespace monkey
