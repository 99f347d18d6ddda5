/*
 * Draws the pieces of the dialogs from dots, lines, polygons and labels. Drawings start from a
 * canvas that sets the size and the centre anchor, and then get a rounded or round background
 * where they need one. Later shapes cover earlier ones, so the order of the calls matters.
 * Coordinates start at the lower left corner, with y going up.
 */
#include "services/local/screen/Look.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Shapes.h"
#include "engine/text/Label.h"

using namespace engine;

namespace services::look {
namespace {

constexpr float kBadgeSize = 112;

Shapes* canvas(Size size) {
    Shapes* const shapes = Shapes::create();
    shapes->setSize(size);
    shapes->setAnchor(anchor::kCenter);
    return shapes;
}

Shapes* roundedCanvas(Size size, float radius, Color color) {
    constexpr int kStepsPerCorner = 8;
    // The order must follow the angle below, counter-clockwise from the upper right, or the
    // outline would cross itself.
    const Point centers[] = {{size.width - radius, size.height - radius},
                             {radius, size.height - radius},
                             {radius, radius},
                             {size.width - radius, radius}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Each corner covers a quarter turn: corner 1 at step 4 gives (1 + 0.5) * 90 = 135
            // degrees, the middle of the upper left arc. The straight sides come from joining one
            // arc's last point to the next arc's first.
            const double angle = (corner + double(step) / kStepsPerCorner) * std::numbers::pi / 2;
            outline.push_back(centers[corner] + Point(std::cos(angle) * radius, std::sin(angle) * radius));
        }
    }
    Shapes* const shapes = canvas(size);
    shapes->addPolygon(std::move(outline), color);
    return shapes;
}

Shapes* badge() {
    Shapes* const shapes = canvas({kBadgeSize, kBadgeSize});
    shapes->addDot(shapes->center(), kBadgeSize / 2, kAccent);
    return shapes;
}

void addStroke(Shapes& shapes, Point from, Point to, float width, Color color) {
    shapes.addLine(from, to, width, color);
    // Round ends also close the notch where two strokes meet at an angle, as in the tick.
    for (const Point end : {from, to}) shapes.addDot(end, width / 2, color);
}

}  // namespace

Node* roundedBox(Size size, float radius, Color color) {
    return roundedCanvas(size, radius, color);
}

Label* paragraph(const std::string& text, float fontSize, Color color, float width) {
    Label* const label =
        Label::create(text, {.fontSize = fontSize, .box = {width, 0}, .align = Align::Center});
    label->setColor(color);
    return label;
}

Label* line(const std::string& text, float fontSize, Color color, float width) {
    // A width of 0 turns wrapping off, so the label reports the natural width of its text.
    Label* const label = paragraph(text, fontSize, color, 0);
    // A text 852 wide at size 26 with room for 426 gets size 13. Shorter texts keep their size.
    if (label->width() > width) label->setFontSize(fontSize * width / label->width());
    return label;
}

Node* cross(float size, Color color) {
    constexpr float kPen = 4;
    Shapes* const shapes = canvas({size, size});
    // The strokes run from corner to corner, and their round ends reach 2 units past the canvas.
    addStroke(*shapes, {0, 0}, {size, size}, kPen, color);
    addStroke(*shapes, {0, size}, {size, 0}, kPen, color);
    return shapes;
}

Node* boardPicture() {
    constexpr float kCell = 56;
    constexpr int kColumns = 8;
    constexpr int kRows = 5;
    constexpr Color kWood{226, 184, 120};
    constexpr Color kGrid{160, 120, 70};
    // 8 * 56 = 448 wide, the same as the inner width of a dialog card, and 5 * 56 = 280 high.
    Shapes* const board = roundedCanvas({kColumns * kCell, kRows * kCell}, 16, kWood);
    // Lines meet in the middle of the cells, the first at (28, 28), which leaves half a cell of
    // wood around the grid.
    const auto crossing = [](int x, int y) { return Point((x + 0.5f) * kCell, (y + 0.5f) * kCell); };
    for (int x = 0; x < kColumns; ++x) board->addLine(crossing(x, 0), crossing(x, kRows - 1), 2, kGrid);
    for (int y = 0; y < kRows; ++y) board->addLine(crossing(0, y), crossing(kColumns - 1, y), 2, kGrid);

    const auto addStone = [&](int x, int y, Color color) {
        constexpr float kRadius = 24;
        // The shadow is drawn before its stone, 2 to the right and 3 down. Stones are at least 56
        // apart, so it does not reach a neighbour of radius 24.
        board->addDot(crossing(x, y) + Point(2, -3), kRadius, kBlack.withAlpha(60));
        board->addDot(crossing(x, y), kRadius, color);
    };
    // The dark stones fill columns 2 to 6 of the middle row, and the pale ones must keep off those
    // crossings.
    for (int x = 2; x <= 6; ++x) addStone(x, 2, kNight);
    for (const auto& [x, y] : {std::pair(1, 2), {3, 3}, {4, 1}, {5, 3}}) addStone(x, y, kPaper);
    return board;
}

Node* personPicture() {
    Shapes* const shapes = badge();
    shapes->addDot({56, 72}, 17, kPaper);
    // The shoulders span heights 24 to 50 and the head starts at 55, so a strip of the badge shows
    // between them.
    shapes->add(roundedBox({58, 26}, 12, kPaper), {56, 37});
    return shapes;
}

Node* tickPicture() {
    constexpr float kPen = 10;
    Shapes* const shapes = badge();
    // Both strokes share the point (49, 39), where their round ends make one smooth corner.
    addStroke(*shapes, {33, 55}, {49, 39}, kPen, kPaper);
    addStroke(*shapes, {49, 39}, {80, 73}, kPen, kPaper);
    return shapes;
}

}  // namespace services::look
