#include "base/DecimalDigits.h"

#include <array>
#include <bit>
#include <cstddef>

namespace tf {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kLow15 = 100000000000000;    // 10^14, the least 15-digit number
constexpr std::uint64_t kHigh15 = 1000000000000000;  // 10^15

// A non-negative whole number of up to 44 × 32 bits: room for any double scaled by any power of
// ten that it meets here, and for the table's 2^1248.
class BigInt {
public:
    constexpr explicit BigInt(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
    }

    constexpr void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    constexpr void MultiplyByPowerOfTen(int power) {
        for (; power >= 9; power -= 9) Multiply(1000000000);
        for (; power > 0; --power) Multiply(10);
    }

    // Rounds down.
    constexpr void Divide(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t part = (rest << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(part / divisor);
            rest = part % divisor;
        }
        Trim();
    }

    constexpr void ShiftLeft(int bits) {
        if (size_ == 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        limbs_[size_ + whole] = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t wide = std::uint64_t{limbs_[i]} << rest;
            limbs_[i + whole + 1] |= static_cast<std::uint32_t>(wide >> 32);
            limbs_[i + whole] = static_cast<std::uint32_t>(wide);
        }
        for (std::size_t i = 0; i < whole; ++i) limbs_[i] = 0;
        size_ += whole + 1;
        Trim();
    }

    // `other` is not larger than this number.
    constexpr void Subtract(const BigInt& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t taken = std::uint64_t{i < other.size_ ? other.limbs_[i] : 0u} + borrow;
            borrow = limbs_[i] < taken ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        }
        Trim();
    }

    constexpr int BitLength() const {
        return size_ == 0 ? 0 : static_cast<int>(32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]));
    }

    // Bits [from, from + 64); those below bit 0 read as zeros.
    constexpr std::uint64_t Bits64(int from) const {
        std::uint64_t bits = 0;
        const std::size_t first = from > 0 ? static_cast<std::size_t>(from / 32) : 0;
        for (std::size_t i = first; i < first + 3 && i < size_; ++i) {
            const int at = 32 * static_cast<int>(i) - from;  // where the limb's lowest bit lands
            if (at >= 64 || at <= -32) continue;
            bits |= at >= 0 ? std::uint64_t{limbs_[i]} << at : std::uint64_t{limbs_[i]} >> -at;
        }
        return bits;
    }

    friend constexpr bool operator<(const BigInt& a, const BigInt& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_;
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
        }
        return false;
    }

private:
    constexpr void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    std::array<std::uint32_t, 44> limbs_{};
    std::size_t size_ = 0;
};

// 10^q ≈ (high × 2^64 + low) × 2^exponent, the 128 bits rounded down, the top one set.
struct PowerOfTen {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int exponent = 0;
};

constexpr int kMinPower = -330;
constexpr int kMaxPower = 340;

constexpr PowerOfTen TopBits(const BigInt& value, int scale) {
    const int from = value.BitLength() - 128;
    return {value.Bits64(from + 64), value.Bits64(from), from + scale};
}

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> MakePowers() {
    std::array<PowerOfTen, kMaxPower - kMinPower + 1> table{};
    BigInt power(1);
    for (int q = 0; q <= kMaxPower; ++q) {
        table[static_cast<std::size_t>(q - kMinPower)] = TopBits(power, 0);
        power.Multiply(10);
    }
    // floor(floor(a / b) / c) = floor(a / (b × c)): dividing by ten again and again stays exact.
    constexpr int kScale = 1248;  // 2^1248 / 10^330 still has more than 128 bits
    BigInt inverse(1);
    inverse.ShiftLeft(kScale);
    for (int q = -1; q >= kMinPower; --q) {
        inverse.Divide(10);
        table[static_cast<std::size_t>(q - kMinPower)] = TopBits(inverse, -kScale);
    }
    return table;
}

constexpr auto kPowers = MakePowers();

constexpr const PowerOfTen& Power(int q) { return kPowers[static_cast<std::size_t>(q - kMinPower)]; }

// floor(p × log10(2)): the power of ten of the first digit of 2^p.
constexpr int FloorLog10Pow2(int p) { return (p * 78913) >> 18; }

// A double's exact value: mantissa × 2^exponent, the mantissa's top bit at bit 52 (subnormals
// shifted up).
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

constexpr Binary Decompose(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        const int shift = std::countl_zero(fraction) - 11;
        return {fraction << shift, -1074 - shift};
    }
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// For every double: the estimate of its first digit's power is right or one low, its scaled value
// stays within the table, and the shifts below stay within 128 bits (with an error under two
// units of the 64 fraction bits).
constexpr bool EstimatesHold() {
    for (int p = -1074; p <= 1023; ++p) {
        const int e = FloorLog10Pow2(p);
        const int below = Power(e).exponent + 127;  // floor(log2(10^e))
        const int above = Power(e + 1).exponent + 127;
        if (!(below < p || (e == 0 && p == 0))) return false;  // 10^e <= 2^p
        if (!(p <= above && !(e + 1 == 0 && p == 0))) return false;  // 2^p < 10^(e+1)
    }
    for (int e2 = -1126; e2 <= 971; ++e2) {
        const int k = FloorLog10Pow2(e2 + 52) - 14;
        if (-k < kMinPower || -k > kMaxPower) return false;
        const int shift = -(e2 - 11 + Power(-k).exponent) - 64;
        if (shift < 64 || shift > 127) return false;
    }
    return true;
}
static_assert(EstimatesHold());

constexpr auto kPowersOfFive = PowersOf<5, 23>();

// Whether value / 10^k lies exactly halfway between two whole numbers: 2 × value / 10^k =
// mantissa × 2^(exponent + 1 - k) / 5^k is then an odd whole number.
constexpr bool IsHalfway(Binary value, int k) {
    if (std::countr_zero(value.mantissa) + value.exponent + 1 != k) return false;
    if (k <= 0) return true;
    // 5^23 exceeds every mantissa.
    return k < static_cast<int>(kPowersOfFive.size()) &&
           value.mantissa % kPowersOfFive[static_cast<std::size_t>(k)] == 0;
}

constexpr SignificantDigits Normalised(std::uint64_t digits, int exponent) {
    if (digits == kHigh15) return {kLow15, exponent + 1};  // 999…9.5 carried into a new digit
    return {digits, exponent};
}

}  // namespace

SignificantDigits Significant15(double magnitude) {
    const Binary value = Decompose(magnitude);
    const int k = FloorLog10Pow2(value.exponent + 52) - 14;
    const PowerOfTen& power = Power(-k);
    // value / 10^k = (m × power) × 2^(exponent - 11 + power.exponent): 15 or 16 whole digits.
    const std::uint64_t m = value.mantissa << 11;
    const Uint128 low = static_cast<Uint128>(m) * power.low;
    const Uint128 top = static_cast<Uint128>(m) * power.high + (low >> 64);
    const int shift = -(value.exponent - 11 + power.exponent) - 64;
    const auto whole = static_cast<std::uint64_t>(top >> shift);
    // The true fraction lies in [fraction, fraction + 2) units of 2^-64 (the table and the
    // dropped bits round down).
    const auto fraction = static_cast<std::uint64_t>(top >> (shift - 64));
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    // 16 digits when the estimate of the first digit's power was one low: then the 16th alone
    // decides, unless the fraction may carry into it. Both roundings are made and one is chosen,
    // as which applies varies from one value to the next.
    const bool sixteen = whole >= kHigh15;
    const bool nearCarry = fraction >= ~std::uint64_t{0} - 2;
    const bool nearHalf = fraction - (kHalf - 2) < 2;
    if ((sixteen & nearCarry) | (!sixteen & nearHalf)) {
        // Within two units of halfway (or of a carry): decided exactly.
        if (!sixteen && IsHalfway(value, k)) return Normalised(whole + 1, k);
        return Significant15Exact(magnitude);
    }
    const std::uint64_t rounded15 = whole + (fraction >= kHalf ? 1 : 0);  // halfway goes up
    const std::uint64_t rounded16 = whole / 10 + (whole % 10 >= 5 ? 1 : 0);
    const std::uint64_t chosen = 0 - static_cast<std::uint64_t>(sixteen);  // all ones or none
    return Normalised((rounded16 & chosen) | (rounded15 & ~chosen), k + (sixteen ? 1 : 0));
}

SignificantDigits Significant15Exact(double magnitude) {
    const Binary value = Decompose(magnitude);
    // value = rest / unit
    BigInt rest(value.mantissa);
    BigInt unit(1);
    if (value.exponent >= 0) {
        rest.ShiftLeft(value.exponent);
    } else {
        unit.ShiftLeft(-value.exponent);
    }
    // Scale to 1 <= rest / unit < 10; `first` is the power of ten of the first digit.
    int first = FloorLog10Pow2(value.exponent + 52);
    if (first >= 0) {
        unit.MultiplyByPowerOfTen(first);
    } else {
        rest.MultiplyByPowerOfTen(-first);
    }
    BigInt next = unit;
    next.Multiply(10);
    while (!(rest < next)) {
        unit = next;
        next.Multiply(10);
        ++first;
    }
    while (rest < unit) {
        rest.Multiply(10);
        --first;
    }
    std::uint64_t digits = 0;
    for (int i = 0; i < 15; ++i) {
        if (i > 0) rest.Multiply(10);
        std::uint64_t digit = 0;
        for (; !(rest < unit); ++digit) rest.Subtract(unit);
        digits = digits * 10 + digit;
    }
    rest.ShiftLeft(1);  // what is left against half a unit of the last digit; halfway goes up
    if (!(rest < unit)) ++digits;
    return Normalised(digits, first - 14);
}

}  // namespace tf
