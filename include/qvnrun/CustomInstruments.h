/// The host's store of user-defined instruments, reached through HostServiceRequest::CustomInstruments.
///
/// [gui thread, may run a modal loop, may call the library, may destroy the caller] as the service callback is; the
/// library asks only from the pages that QVN_ShowGN opens with ShowGNType::CustomInstruments, before it returns.
///
/// The host copies whatever it keeps of a record or array passed in. A list that it hands out stays its own, and stays
/// valid and writable until the next list operation of the same kind. Reserved bytes are zero in a new record and
/// carried unchanged in an edited one.
#pragma once

#include "qvnrun/Records.h"

#include <cstdint>

/// The `sub` argument of the service callback. Arguments that are not named are null or 0; indexes count from 0 in the
/// last list of their kind.
enum class LocalInstrumentOp : int
{
    ExternCount = 1,      ///< Answers the number of records.
    ExternAdd = 2,        ///< in: the record.
    ExternList = 3,       ///< out: a LocalExternRecord** that the host sets. Answers the number of records.
    ExternModify = 4,     ///< in: the record; arg: its index.
    ExternDelete = 5,     ///< arg: the index.
    ExternCodeExists = 6, ///< in: the record; arg: its index, -1 when new. Non-zero when another has its code.

    IndexCount = 11,        ///< Answers the number of records.
    IndexAdd = 12,          ///< in: the record; out: `arg` LocalIndexStock to read. Non-zero when added.
    IndexList = 13,         ///< out: a LocalIndexRecord** that the host sets. Answers the number of records.
    IndexModify = 14,       ///< in: the record; arg: its index; out: `*size` LocalIndexStock. Updates `*size`.
    IndexDelete = 15,       ///< arg: the index.
    IndexCodeExists = 16,   ///< in: a code; arg: the index to ignore, or -1. Non-zero when the code is taken.
    IndexConstituents = 17, ///< arg: the index; out: a zeroed LocalIndexStockList.

    DelistedCount = 21,      ///< Answers the number of records.
    DelistedAdd = 22,        ///< in: the record.
    DelistedList = 23,       ///< out: a LocalPtStkRecord** that the host sets. Answers the number of records.
    DelistedModify = 24,     ///< in: the record; arg: its index.
    DelistedDelete = 25,     ///< arg: the index.
    DelistedCodeExists = 26, ///< in: the record; arg: its index, -1 when new. Non-zero when another has its code.

    ImportExternData = 100,      ///< arg: the index of the external instrument whose file is read.
    AfterEdit = 101,             ///< The first of three notices that follow a change.
    AfterChange = 102,           ///< The second.
    Refresh = 104,               ///< The third.
    RecomputeIndexes = 105,      ///< arg: 1 for all indexes, 0 for those whose state is 0.
    GetFonts = 106,              ///< in: the caller's font storage, which a host may leave alone.
    GetAutoCalc = 107,           ///< Answers the flag.
    SetAutoCalc = 108,           ///< arg: the flag.
    GetIndexCloseLine = 109,     ///< Answers the flag.
    SetIndexCloseLine = 110,     ///< arg: the flag.
    ChooseConstituentSort = 111, ///< in: the asking dialog's window object. Answers 0 no sort, 2 by name, else by code.
    GetExternCloseLine = 120,    ///< Answers the flag.
    SetExternCloseLine = 121,    ///< arg: the flag.
};

#pragma pack(push, 1)

/// An instrument whose day bars the host imports from a text file.
struct LocalExternRecord
{
    char code[7]; ///< "397" and three digits.
    char name[9];
    /// 0 MM/DD/YYYY, 1 DD/MM/YYYY, 2 YYYY/MM/DD, 3 MM-DD-YYYY, 4 DD-MM-YYYY, 5 YYYY-MM-DD, 6 YYYYMMDD.
    std::uint16_t dateFormat;
    std::uint16_t separator; ///< 0 comma, 1 semicolon, 2 tab, 3 one blank.
    std::int32_t skipLines;  ///< Lines to ignore at the top of the file.
    /// For each field of a line: 0 skip, 1 date, 2 open, 3 high, 4 low, 5 close, 6 volume, 7 amount.
    std::uint16_t fieldKind[10];
    std::uint8_t reserved44[17];
    std::uint8_t decimals;     ///< Price decimals plus one, 1 to 4.
    std::uint16_t volumeRatio; ///< Volumes are divided by ten to this power, 0 to 4.
    char path[256];
};

/// A composite index that the host calculates from its constituents.
struct LocalIndexRecord
{
    std::uint32_t state; ///< The host's own; the library writes 0 into the host's list to ask for a recalculation.
    char code[7];        ///< "393" and three digits.
    char shortName[9];   ///< The start of `longName`.
    char author[32];
    std::int16_t constituentCount;
    /// 0 floating shares, 1 floating shares in bands, 2 total shares, 3 price, 4 price adjusted forward, 5 price
    /// adjusted backward, 6 equal, 7 total shares (total return), 8 the constituents' own weights.
    std::uint16_t weightType;
    std::int32_t baseDate; ///< yyyymmdd
    float baseValue;
    std::int32_t newStockDays; ///< Trading days for which a newly listed share is left out, 0 to 100.
    char description[201];
    std::uint8_t baseMode; ///< The base value holds 0 at the start date, 1 at the latest day.
    std::uint8_t reserved270[5];
    char longName[45];
};

/// Ties a new code to the one under which a delisted share was traded.
struct LocalPtStkRecord
{
    char code[7]; ///< "394" and three digits.
    char name[9];
    std::int16_t originalMarket;
    char originalCode[7];
    std::uint8_t reserved25[295];
};

/// One constituent of a local index.
struct LocalIndexStock
{
    std::uint16_t market;
    char code[9];
    std::uint8_t reserved11;
    float weight; ///< 1 unless set; never below 0.00009.
};

/// The constituents of one index. The host allocates the array with `malloc` and the library releases it with `free`,
/// so both must use the same C runtime.
struct LocalIndexStockList
{
    LocalIndexStock* stocks; ///< May be null when `count` is 0.
    std::int32_t count;
    std::int32_t capacity;
};

#pragma pack(pop)

static_assert(sizeof(LocalExternRecord) == 320);
QVN_ASSERT_OFFSET(LocalExternRecord, name, 7);
QVN_ASSERT_OFFSET(LocalExternRecord, dateFormat, 16);
QVN_ASSERT_OFFSET(LocalExternRecord, separator, 18);
QVN_ASSERT_OFFSET(LocalExternRecord, skipLines, 20);
QVN_ASSERT_OFFSET(LocalExternRecord, fieldKind, 24);
QVN_ASSERT_OFFSET(LocalExternRecord, decimals, 61);
QVN_ASSERT_OFFSET(LocalExternRecord, volumeRatio, 62);
QVN_ASSERT_OFFSET(LocalExternRecord, path, 64);

static_assert(sizeof(LocalIndexRecord) == 320);
QVN_ASSERT_OFFSET(LocalIndexRecord, code, 4);
QVN_ASSERT_OFFSET(LocalIndexRecord, shortName, 11);
QVN_ASSERT_OFFSET(LocalIndexRecord, author, 20);
QVN_ASSERT_OFFSET(LocalIndexRecord, constituentCount, 52);
QVN_ASSERT_OFFSET(LocalIndexRecord, weightType, 54);
QVN_ASSERT_OFFSET(LocalIndexRecord, baseDate, 56);
QVN_ASSERT_OFFSET(LocalIndexRecord, baseValue, 60);
QVN_ASSERT_OFFSET(LocalIndexRecord, newStockDays, 64);
QVN_ASSERT_OFFSET(LocalIndexRecord, description, 68);
QVN_ASSERT_OFFSET(LocalIndexRecord, baseMode, 269);
QVN_ASSERT_OFFSET(LocalIndexRecord, longName, 275);

static_assert(sizeof(LocalPtStkRecord) == 320);
QVN_ASSERT_OFFSET(LocalPtStkRecord, name, 7);
QVN_ASSERT_OFFSET(LocalPtStkRecord, originalMarket, 16);
QVN_ASSERT_OFFSET(LocalPtStkRecord, originalCode, 18);

static_assert(sizeof(LocalIndexStock) == 16);
QVN_ASSERT_OFFSET(LocalIndexStock, code, 2);
QVN_ASSERT_OFFSET(LocalIndexStock, weight, 12);

static_assert(sizeof(LocalIndexStockList) == 16);
QVN_ASSERT_OFFSET(LocalIndexStockList, count, 8);
QVN_ASSERT_OFFSET(LocalIndexStockList, capacity, 12);
