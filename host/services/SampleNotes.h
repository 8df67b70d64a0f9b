#pragma once

#include "services/Services.h"

namespace qvnhost
{

/// Gives a new user's notepad a few partitions and notes.
class SampleNotes : public Feature
{
public:
    explicit SampleNotes(Services& services) : m_root(services.Folder().user + "note\\") {}

    /// Does nothing once the notepad has partitions, so that what the user deletes stays deleted.
    void Start() override;

private:
    std::string m_root;
};

} // namespace qvnhost
