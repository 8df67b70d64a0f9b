#pragma once

#include <windows.h>

#include <compare>
#include <ctime>

class CTimeSpan
{
public:
    static constexpr __time64_t kSecondsPerDay = 24 * 60 * 60;

    constexpr explicit CTimeSpan(__time64_t seconds) : m_seconds(seconds) {}
    static constexpr CTimeSpan Days(int days) { return CTimeSpan(days * kSecondsPerDay); }

    constexpr __time64_t GetTotalSeconds() const { return m_seconds; }

private:
    __time64_t m_seconds;
};

/// A moment, in seconds since 1970; its parts are those of local time.
class CTime
{
public:
    constexpr CTime() = default;
    constexpr CTime(__time64_t time) : m_time(time) {}
    /// Throws a `CException`: E_FAIL for a year before 1900 or a month or day out of range, E_INVALIDARG for a moment
    /// that local time cannot express. A day past the end of its month runs on into the next.
    CTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static CTime Now() { return _time64(nullptr); }

    /// Every part is 0 when the moment has no local time.
    SYSTEMTIME GetAsSystemTime() const;
    int GetYear() const { return GetAsSystemTime().wYear; }
    /// The date as the number yyyymmdd.
    int GetYmd() const;

    constexpr CTime operator+(CTimeSpan span) const { return m_time + span.GetTotalSeconds(); }
    constexpr CTime operator-(CTimeSpan span) const { return m_time - span.GetTotalSeconds(); }
    constexpr CTimeSpan operator-(CTime earlier) const { return CTimeSpan(m_time - earlier.m_time); }
    constexpr auto operator<=>(const CTime&) const = default;

private:
    __time64_t m_time = 0;
};
