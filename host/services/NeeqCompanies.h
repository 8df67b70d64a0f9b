#pragma once

#include "services/Services.h"

namespace qvnhost
{

/// Sample companies of the national equities exchange, the code table of the extended markets that lists them, and
/// the file with the names of their industries and brokers.
class NeeqCompanies : public Feature
{
public:
    explicit NeeqCompanies(Services& services);

    /// Writes incon.dat beside the program, where the library looks for it.
    void Start() override;
};

} // namespace qvnhost
