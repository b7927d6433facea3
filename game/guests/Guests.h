#pragma once
// The special guests as a feature: their rules by name and the sulking guest's routine, which the
// level runs when it opens and after every placement.
namespace pawvilla {

void registerGuests();

}  // namespace pawvilla
