#pragma once

namespace qvnhost
{

class Services;

/// Gives a new Services all its handlers and features.
void AddFeatures(Services& services);

} // namespace qvnhost
