#include "framework/MessageMap.h"

const MessageEntry* MessageMap::Find(const MessageKey& key) const
{
    for (const MessageEntry& entry : m_entries)
    {
        if (entry.key.message == key.message && entry.key.code == key.code && entry.key.reflected == key.reflected &&
            entry.key.id <= key.id && key.id <= entry.lastId)
            return &entry;
    }
    return m_base ? m_base->Find(key) : nullptr;
}
