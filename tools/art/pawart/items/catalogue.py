"""Importing this module registers every item of the catalogue, in a stable order."""

from . import home  # noqa: F401
from . import food  # noqa: F401
from . import guest_items  # noqa: F401
from . import onsen  # noqa: F401
from . import beach  # noqa: F401
from . import garden  # noqa: F401
from . import loft  # noqa: F401
