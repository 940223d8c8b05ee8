/*
 * Interface of a weapon that reports its kind and can be reset.
 */
#pragma once
#include <cstdint>

enum class eWeapon : int32_t { Gun = 0, Shotgun = 1 };

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual eWeapon CurrentWeapon() const = 0;
    virtual void ResetWeapon() = 0;
};
