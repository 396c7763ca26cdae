/*
 * Draws the calendar app: five weekdays side by side, a line for each hour, and coloured blocks
 * for a fixed table of appointments. The grid and the blocks both get their positions from
 * slotCorner, which is what keeps them in line with each other. Nothing here changes after it is
 * built, and the only control is the window's close button.
 */
#include <array>

#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

constexpr std::array kWeekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
constexpr int kFirstHour = 9;
// This is the last line drawn, not the last slot: 9 to 17 gives nine lines with eight slots
// between them. An appointment must end by 17 to stay on the grid.
constexpr int kLastHour = 17;
constexpr float kHourHeight = 56;
constexpr float kDayWidth = 280;

// The weekday is an index into kWeekdays, with 0 for Monday. Hours are whole and on the 24-hour
// clock, and the block stops where the hour "to" begins.
struct Appointment {
    int weekday;
    int from;
    int to;
    const char* title;
    Color color;
};

constexpr std::array kAppointments{
    Appointment{0, 9, 10, "Team welcome", palette::kTeal},
    Appointment{0, 12, 13, "Lunch", palette::kMustard},
    Appointment{0, 14, 16, "Report review", palette::kCoral},
    Appointment{1, 10, 12, "Printer training", palette::kLeaf},
    Appointment{1, 15, 16, "Coffee chat", palette::kWood},
    Appointment{2, 9, 11, "Budget meeting", palette::kCoral},
    Appointment{2, 12, 13, "Taco day", palette::kMustard},
    Appointment{2, 16, 17, "Water the plants", palette::kLeaf},
    Appointment{3, 11, 12, "Fire drill", palette::kCoral},
    Appointment{3, 13, 16, "A meeting about meetings", palette::kTeal},
    Appointment{4, 10, 11, "Tidy the desk", palette::kWood},
    Appointment{4, 15, 17, "Cake in the cafeteria", palette::kMustard},
};

/// Where an hour of a day begins, from the top left of the window's body.
Vec2 slotCorner(int weekday, int hour) {
    // Later hours lie lower, so the hour is subtracted from kFirstHour to give a negative y.
    // Tuesday at 11 is weekday 1, which gives x = 100 + 280 = 380 and y = -60 - 2 * 56 = -172.
    return Vec2(100, -60) + Vec2(weekday, kFirstHour - hour) * Vec2(kDayWidth, kHourHeight);
}

void addWeekGrid(SceneObject& body) {
    for (int day = 0; day < std::ssize(kWeekdays); ++day) {
        addLabel(body,
                 alignedTo(anchor::kTopLeft, {slotCorner(day, kFirstHour).x, 0}, {kDayWidth, 48}),
                 kWeekdays.at(day), bold(30));
    }
    for (int hour = kFirstHour; hour <= kLastHour; ++hour) {
        const Vec2 start = slotCorner(0, hour);
        addLabel(body, centredOn(anchor::kTopLeft, {42, start.y}, {84, 32}),
                 fmt::format("{}:00", hour), plain(24, palette::kSlate, Align::Right));
        // One line crosses all five days, 5 * 280 = 1400 wide, so it is drawn once for each hour
        // and not once for each slot.
        addBox(body, alignedTo(anchor::kTopLeft, start, {kDayWidth * kWeekdays.size(), 3}),
               palette::kSand, 0);
    }
}

void addAppointment(SceneObject& body, const Appointment& appointment) {
    // An appointment from 14 to 16 becomes 2 * 56 = 112 high and one day wide.
    const Vec2 size = Vec2(1, appointment.to - appointment.from) * Vec2(kDayWidth, kHourHeight);
    SceneObject& slot = addArea(
        body, appointment.title,
        alignedTo(anchor::kTopLeft, slotCorner(appointment.weekday, appointment.from), size));
    addBox(slot, filling(6, 5, 6, 2), lighter(appointment.color, 0.65f), 10);
    // The right inset of 280 - 16 = 264 leaves a strip 280 - 6 - 264 = 10 wide at the left edge,
    // in the full colour over the lighter block. The title starts at 28, clear of it.
    addBox(slot, filling(6, 5, kDayWidth - 16, 2), appointment.color, 5);
    addLabel(slot, filling(28, 5, 12, 2), appointment.title, bold(26, palette::kNavy, Align::Left));
}

} // namespace

void addCalendarWindow(SceneObject& desktop, DesktopController& laptop) {
    const AppWindow window = addAppWindow(desktop, apps::kCalendar);
    laptop.calendarPanel = window.root;
    window.close.onClick.add(laptop, &DesktopController::DisableCalendarPanel);

    addWeekGrid(window.body);
    for (const Appointment& appointment : kAppointments) addAppointment(window.body, appointment);
}

} // namespace od
