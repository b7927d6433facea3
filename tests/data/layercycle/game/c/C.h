/*
 * Defines the empty type C and includes no other header.
 */
#pragma once
struct C {};
