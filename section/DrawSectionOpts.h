// Options of a section drawing.
#pragma once

#include <cstdint>
#include <initializer_list>

enum TDrawSectionOpt : std::uint8_t {
    dsGrid = 0,    // grid of whole centimetres
    dsAxis = 1,    // main axes through the centroid, with the centroid mark
    dsSCenter = 2, // shear-centre mark (full drawing of single sections)
    dsAxis2 = 3,   // principal axes (full and net drawings, angle not zero)
};

// Set of options, one byte: bit n is option n.
class TDrawSectionOpts {
public:
    constexpr TDrawSectionOpts() = default;
    constexpr TDrawSectionOpts(std::initializer_list<TDrawSectionOpt> aOpts)
    {
        for (TDrawSectionOpt o : aOpts)
            bits_ |= std::uint8_t(1u << o);
    }
    constexpr bool contains(TDrawSectionOpt o) const { return (bits_ >> o) & 1u; }
    constexpr void include(TDrawSectionOpt o) { bits_ |= std::uint8_t(1u << o); }
    constexpr void exclude(TDrawSectionOpt o) { bits_ &= std::uint8_t(~(1u << o)); }
    constexpr std::uint8_t bits() const { return bits_; }
    constexpr bool operator==(const TDrawSectionOpts &) const = default;

private:
    std::uint8_t bits_ = 0;
};
