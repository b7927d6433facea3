"""Importing this module registers every item of the catalogue, in a stable order."""

from . import home  # noqa: F401
