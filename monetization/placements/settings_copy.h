#pragma once

namespace od {

// From the current placement document into the facade and the managers. A setting whose record is
// missing keeps its value.

void copyLocalSettings();
/// The same and more: some settings count only once a fetch has been made.
void copyRemoteSettings();

} // namespace od
