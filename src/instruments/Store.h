#pragma once

#include "HostBridge.h"
#include "framework/Gdi.h"

#include <array>
#include <initializer_list>

/// The host's store of custom instruments. Without a service callback every operation does nothing and answers 0.
namespace store
{
using Op = LocalInstrumentOp;

/// The index of a record that is not in the store.
inline constexpr int kNoIndex = -1;

/// An operation that takes at most a number.
inline int Call(Op operation, int arg = 0)
{
    return host::CallInstrumentStore(operation, nullptr, arg);
}

inline void CallEach(std::initializer_list<Op> operations)
{
    for (const Op operation : operations)
        Call(operation);
}

/// The host's own array, which is valid until the same kind is listed again.
template <class Record>
std::span<Record> List(Op operation)
{
    Record* records = nullptr;
    const int count = host::CallInstrumentStore(operation, nullptr, 0, &records);
    return count > 0 && records ? std::span(records, static_cast<std::size_t>(count)) : std::span<Record>();
}

/// Whether a local index other than the one at `ownIndex` has this code.
inline bool IndexCodeExists(const CString& code, int ownIndex)
{
    return host::CallInstrumentStore(Op::IndexCodeExists, std::string(code.View()).data(), ownIndex) != 0;
}

/// Storage that the host is invited to put its fonts in. No control uses them.
class Fonts
{
public:
    void Fetch() { host::CallInstrumentStore(Op::GetFonts, m_fonts.data()); }

private:
    std::array<CFont, 2> m_fonts;
};
} // namespace store
