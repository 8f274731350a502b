"""Everything that the mother can take into her hands."""
