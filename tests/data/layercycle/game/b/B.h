/*
 * Defines the empty type B and includes no other header.
 */
#pragma once
struct B {};
