"""Turns the hand-written sources under assets/ into the files that the game loads."""
