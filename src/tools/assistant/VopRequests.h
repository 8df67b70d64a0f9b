/// The three requests of an exchange with the selection service, and what its replies hold.
#pragma once

#include "framework/String.h"

#include <optional>

namespace vop
{
inline constexpr char kStockSelect[] = "NLPSE.StockSelect";
inline constexpr char kCheckDelete[] = "NLPSE.NLPCheckDelete";
inline constexpr char kQuery[] = "NLPSE.NLPQuery";

/// The longest request text, in bytes.
inline constexpr int kMaxRequestLength = 1023;

/// The status of a reply whose result the service is still working on.
inline constexpr int kNotReady = 99812;
inline constexpr int kSuccess = 0;

/// The range code that the host's kind asks for: 0 shares, 1 funds, 2 indexes, anything else shares.
CString RangeOfKind(int kind);

/// The question as the service takes it: without ', ", \ and :.
CString CleanQuestion(const CString& question);

// Each is one line of JSON in GBK, keys in the service's order, values escaped and cut between characters so that
// the whole stays within kMaxRequestLength.
CString StockSelectRequest(const CString& question, const CString& range);
CString CheckDeleteRequest(const CString& requestId);
CString QueryRequest(const CString& requestId, const CString& serverRange);

/// What the service answers: a JSON array whose [0][0] is the status and [3][0] a text.
struct Reply
{
    /// Empty when missing or not an integer, which counts as a failure.
    std::optional<int> status;
    /// Empty when missing or not a text.
    CString payload;
};

Reply ParseReply(std::string_view text);

/// The member "RANG" of the JSON object in a check reply's payload; empty when it is not such an object.
CString RangeOfPayload(const CString& payload);
} // namespace vop
