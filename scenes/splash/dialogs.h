#pragma once

namespace od {

class Quorvex;

/// Gives the facade its app-open backdrop, its no-internet dialog and its rate-us dialogs, hidden.
void addQuorvexViews(Quorvex& facade);

} // namespace od
