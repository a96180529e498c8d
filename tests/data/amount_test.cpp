/*
 * Runs the long, decimal and big integer calculators through a table of sums with their expected
 * results, then through input that they must refuse.
 */
#include "data/items/amount_calculator.h"

#include <gmock/gmock.h>

namespace bonko {
namespace {

using enum RoundType;
using Long = AmountCalculator_Long;
using Exact = AmountCalculator_Decimal;
using Big = AmountCalculator_BigInt;

// The second argument is the number of decimal places: 15 with one place is 1.5, and -5 with one
// place is -0.5.
const Decimal kOneAndAHalf(15, 1);
const Decimal kMinusAHalf(-5, 1);

TEST(Amount, EachKindRoundsInItsOwnWay)
{
    // By default a long sends a tie to the even number: 10.5 gives 10, 3.5 gives 4 and 2.5 gives
    // 2, while a big integer makes 11 of 10.5. Up and Down follow the number line, so -3.5 becomes
    // -3 and -4. A decimal keeps 7.5 unless told to round. An empty amount counts as 0, and a long
    // sum past the maximum wraps round.
    const std::pair<AnyAmount, AnyAmount> cases[] = {
        {Long::Multi(7, kOneAndAHalf, Default), 10},
        {Long::Multi(7, kOneAndAHalf, Up), 11},
        {Long::Multi(7, kOneAndAHalf, Down), 10},
        {Long::Multi(3, 4, Up), 12},
        {Long::Divide(-7, 2, Up), -3},
        {Long::Divide(7, 2, Default), 4},
        {Long::Divide(5, 2, Default), 2},
        {Long::Divide(-7, 2, Down), -4},
        {Long::Plus(5, kMinusAHalf), 4},
        {Long::Plus(INT64_MAX, 1), INT64_MIN},
        {Exact::Multi(Decimal(25, 1), 3, Default), Decimal(75, 1)},
        {Exact::Multi(Decimal(25, 1), 3, Up), Decimal(8)},
        {Exact::Multi(Decimal(25, 1), 3, Down), Decimal(7)},
        {Big::Plus(5, kMinusAHalf), BigInteger(5)},
        {Big::Multi(7, kOneAndAHalf, Default), BigInteger(11)},
        {Big::Multi(7, Decimal(12, 1), Up), BigInteger(9)},
        {Big::Multi(7, Decimal(12, 1), Default), BigInteger(8)},
        {Big::Multi(10, 3, Up), BigInteger(30)},
        {Big::Divide(7, 2, Down), BigInteger(3)},
        {Long::PlusObj({}, 5), 5},
        {Long::MinusObj({}, 5), -5},
        {Long::MultiObj({}, 5, Up), 0},
        {*Long::Boxing(3, AmountType::BigInt), BigInteger(3)},
        {Long::DivideObj({}, 0, Default), 0},
        {Long::Unboxing(Decimal(29, 1), AmountType::Decimal), 2},
    };
    // The difference of the two addresses is the row's index in the table.
    for (const auto& row : cases)
        EXPECT_TRUE(row.first == row.second)
            << "case " << &row - cases << " gave " << row.first.As<Decimal>().ToString();
}

TEST(Amount, WhatCannotBeCalculatedThrows)
{
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Long::Unboxing({}, AmountType::Undefined); },
                ThrowsMessage<std::exception>("Amount type is undefined"));
    EXPECT_THAT([] { Long::Boxing(1, AmountType{7}); }, ThrowsMessage<std::exception>("Not support amountType: 7"));
    EXPECT_THAT([] { Exact::Multi(1, 1, RoundType{9}); }, ThrowsMessage<std::exception>("Not support round type: 9"));
    // 10 to the power of 30 does not fit in a long, so the operand itself is refused, unlike a sum
    // of two longs, which wraps.
    EXPECT_THROW(Long::Plus(1, BigInteger::Pow(10, 30)), std::overflow_error);
    // The same call on the long calculator gives 0 instead of throwing.
    EXPECT_THROW(Exact::DivideObj({}, 0, Default), std::domain_error);
    // The stored amount must already be of the calculator's own kind: a decimal is not converted
    // to a long here.
    EXPECT_THROW(Long::PlusObj(kOneAndAHalf, 1), std::bad_variant_access);
}

}
}
