#pragma once
// A set of the values of a one-byte enumeration (or of plain byte numbers): bit n set means
// value n is a member. Serves every set type of the panel model (variants, supplies, device
// models, bases, tones, volume steps, battery numbers).
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <vector>

template <class E>
class EnumSet
{
public:
    constexpr EnumSet() = default;
    EnumSet(std::initializer_list<E> values)
    {
        for (E value : values)
            insert(value);
    }

    bool contains(E value) const { return bits_.test(ordinal(value)); }
    void insert(E value) { bits_.set(ordinal(value)); }
    void erase(E value) { bits_.reset(ordinal(value)); }
    bool empty() const { return bits_.none(); }
    int size() const { return static_cast<int>(bits_.count()); }

    // Members in ascending order.
    std::vector<E> values() const
    {
        std::vector<E> members;
        for (std::size_t i = 0; i < bits_.size(); ++i) {
            if (bits_.test(i))
                members.push_back(static_cast<E>(i));
        }
        return members;
    }

    EnumSet& operator|=(const EnumSet& other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    friend EnumSet operator|(EnumSet a, const EnumSet& b) { return a |= b; }
    friend bool operator==(const EnumSet& a, const EnumSet& b) { return a.bits_ == b.bits_; }

private:
    static std::size_t ordinal(E value) { return static_cast<std::uint8_t>(value); }

    std::bitset<256> bits_;
};
