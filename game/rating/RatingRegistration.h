#pragma once
// Connects the hotel rating to the changes it follows (placements, food, room expansion, first
// visits, room changes), lets the level show its popup, and registers the rating's components.
namespace pawvilla {

class ComponentRegistry;

void registerRating(ComponentRegistry& registry);
// Only the components the rating popups' templates name.
void registerRatingComponents(ComponentRegistry& registry);
// The level asks for the popup: shown when a change or the daily request asked for it, the
// player is free (nothing being placed, no return to the previous screen on its way) and the
// tutorial is over; the request is used up either way.
void tryToShowRating();

}  // namespace pawvilla
