#pragma once
// Fixtures that tell a record's fields apart. A store that reads one box into another field goes
// unseen while the two fields hold the same value, as they do when a fixture leaves them at one
// default. A field of many values takes one of its own in every pass: no other field holds it and
// it is not the field's default. The fields of two values (check boxes, two-item lists) cannot all
// differ in one fixture; they take several passes: in the first every one is set, in each further
// pass a bit of the field's own number says whether it is set. Any two of them then differ in at
// least one pass, and every one of them is clear in at least one.

#include <bit>

class TwoValuedPasses {
 public:
  // For `fields` fields of two values, numbered 0..fields-1.
  explicit constexpr TwoValuedPasses(int fields) : bits_(std::bit_width(static_cast<unsigned>(fields) + 1u)) {}

  // How many passes a test makes: at least one, for the fields of many values.
  constexpr int Count() const { return 1 + bits_; }
  // Whether field `field` is set (holds its other value) in pass `pass`.
  constexpr bool Set(int field, int pass) const {
    if (pass == 0) return true;
    return ((static_cast<unsigned>(field) + 1u) >> static_cast<unsigned>(pass - 1)) & 1u;
  }

 private:
  int bits_;
};

// Field numbers 1..n fit in bit_width(n + 1) bits with no number of all ones, so each field is
// clear in one pass at least; two fields differ in the bit their numbers differ in.
static_assert(TwoValuedPasses(2).Count() == 3);
static_assert(!TwoValuedPasses(2).Set(0, 2) && !TwoValuedPasses(2).Set(1, 1));
static_assert(TwoValuedPasses(3).Count() == 4);
