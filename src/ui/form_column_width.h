#pragma once

// The width of the form column in the side-by-side layout: dragged by the handle, reset by a
// double click, and always kept between 320 and 72 % of what the library column leaves.
class FormColumnWidth {
public:
    static constexpr double kInitial = 430;
    static constexpr double kMin = 320;
    static constexpr double kLibraryExpanded = 274;
    static constexpr double kLibraryCollapsed = 46;

    static double limit(double windowWidth, bool libraryCollapsed);

    double requested() const { return width_; }
    double clamped(double windowWidth, bool libraryCollapsed) const;
    void dragBy(double dx, double windowWidth, bool libraryCollapsed);
    void reset() { width_ = kInitial; }

private:
    double width_ = kInitial;
};
