#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

/// An index into `labels`, brought into their range.
template <class Labels>
constexpr int ClampChoice(int index, const Labels& labels)
{
    return std::clamp(index, 0, static_cast<int>(std::size(labels)) - 1);
}

template <class Labels>
constexpr const char* CaptionOrLast(const Labels& labels, int index)
{
    return ClampChoice(index, labels) == index ? labels[index] : labels.back();
}

/// Sets a setting, and answers whether that changed it.
template <class Value>
constexpr bool Change(Value& setting, Value value)
{
    return std::exchange(setting, value) != value;
}
