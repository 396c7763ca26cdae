/*
 * Declares the builders of the laptop's and the printer's screens.
 */
#pragma once

namespace od {

struct Managers;

void buildLaptopScreen(Managers& managers);
void buildPrinterScreen(Managers& managers);

} // namespace od
