#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace qvnhost
{

/// A small generator (SplitMix64) for sample data. The same name and step always give the same numbers.
class Random
{
public:
    explicit Random(std::string_view name, std::int64_t step = 0) : m_state(static_cast<std::uint64_t>(step))
    {
        for (const unsigned char byte : name)
            m_state = Next() + byte;
    }

    /// From `low` up to, but not including, `high`.
    double Uniform(double low = 0, double high = 1) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }

    /// From 0 to `count` - 1.
    int Below(int count) { return static_cast<int>(Next() % static_cast<unsigned>(count)); }

    /// Bell-shaped, with mean 0 and deviation 1; never beyond 3.5.
    double Normal()
    {
        double sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += Uniform(-1, 1);
        return sum * std::sqrt(0.75);
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t m_state;
};

} // namespace qvnhost
