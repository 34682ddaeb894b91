#pragma once

#include <string_view>

namespace activities {

/// What a race's scene calls the things that are named after its kind of vehicle.
struct VehicleNames {
  std::string_view racers, botsList, playerRacer, initialPositionPadding;
  std::string_view selectionCanvas, selectionSound;
  std::string_view GotoSelectionCanvas, SelectionSound;
  std::string_view placePicture;  ///< The child of a place on the podium that shows the racer.
};

inline constexpr VehicleNames kSpaceShipNames{
    .racers = "spaceShips",
    .botsList = "botsSpaceShipList",
    .playerRacer = "playerSpaceShip",
    .initialPositionPadding = "initialPositionPaddingForSpaceShips",
    .selectionCanvas = "spaceShipSelectionCanvas",
    .selectionSound = "spaceShipSelectionSound",
    .GotoSelectionCanvas = "GotoSpaceShipSelectionCanvas",
    .SelectionSound = "SpaceShipSelectionSound",
    .placePicture = "spaceShipImg",
};

/// For planes too.
inline constexpr VehicleNames kCarNames{
    .racers = "car",
    .botsList = "botsCarList",
    .playerRacer = "playerCar",
    .initialPositionPadding = "initialPositionPaddingForCars",
    .selectionCanvas = "carSelectionCanvas",
    .selectionSound = "carSelectionSound",
    .GotoSelectionCanvas = "GotoCarSelectionCanvas",
    .SelectionSound = "CarSelectionSound",
    .placePicture = "carImg",
};

}  // namespace activities
