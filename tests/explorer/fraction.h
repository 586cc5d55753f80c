#pragma once
// An exact fraction, kept in lowest terms with a positive denominator, in
// 128-bit integers: the explorer's chances are products and sums of short
// decimals and of 1/n for a random player's n moves, which stay far inside
// that range. A result that would not fit throws rather than come out wrong.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmaro::explore {

class Fraction {
 public:
  using Int = __int128;

  Fraction(long long n = 0) : num_(n) {}  // NOLINT: a whole number is a fraction
  Fraction(Int n, Int d) : num_(n), den_(d) {
    if (d == 0) throw std::domain_error("fraction with denominator 0");
    reduce();
  }

  Fraction& operator+=(const Fraction& b) { return *this = sum(*this, b, 1); }
  Fraction& operator-=(const Fraction& b) { return *this = sum(*this, b, -1); }
  Fraction& operator*=(const Fraction& b) {
    // Cross-reduce first so that the products stay as small as they can.
    const Int g1 = gcd(num_, b.den_), g2 = gcd(b.num_, den_);
    return *this = Fraction(times(num_ / g1, b.num_ / g2), times(den_ / g2, b.den_ / g1));
  }
  Fraction& operator/=(const Fraction& b) { return *this *= Fraction(b.den_, b.num_); }

  friend Fraction operator+(Fraction a, const Fraction& b) { return a += b; }
  friend Fraction operator-(Fraction a, const Fraction& b) { return a -= b; }
  friend Fraction operator*(Fraction a, const Fraction& b) { return a *= b; }
  friend Fraction operator/(Fraction a, const Fraction& b) { return a /= b; }
  friend bool operator==(const Fraction& a, const Fraction& b) { return a.num_ == b.num_ && a.den_ == b.den_; }
  friend bool operator<(const Fraction& a, const Fraction& b) { return times(a.num_, b.den_) < times(b.num_, a.den_); }
  friend bool operator>(const Fraction& a, const Fraction& b) { return b < a; }

  double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

  // "n/d", or "n" for a whole number.
  std::string text() const { return den_ == 1 ? digits(num_) : digits(num_) + "/" + digits(den_); }

 private:
  static Int gcd(Int a, Int b) {
    if (a < 0) a = -a;
    while (b != 0) {
      const Int r = a % b;
      a = b;
      b = r < 0 ? -r : r;
    }
    return a == 0 ? 1 : a;
  }

  static Int times(Int a, Int b) {
    Int r;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("fraction beyond 128 bits");
    return r;
  }

  static Int plus(Int a, Int b) {
    Int r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("fraction beyond 128 bits");
    return r;
  }

  static Fraction sum(const Fraction& a, const Fraction& b, int sign) {
    const Int g = gcd(a.den_, b.den_);
    return Fraction(plus(times(a.num_, b.den_ / g), sign * times(b.num_, a.den_ / g)), times(a.den_ / g, b.den_));
  }

  static std::string digits(Int v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string s;
    for (; v != 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + (negative ? -(v % 10) : v % 10)));
    return negative ? "-" + s : s;
  }

  void reduce() {
    if (den_ < 0) num_ = -num_, den_ = -den_;
    const Int g = gcd(num_, den_);
    num_ /= g;
    den_ /= g;
  }

  Int num_;
  Int den_ = 1;
};

}  // namespace velmaro::explore
