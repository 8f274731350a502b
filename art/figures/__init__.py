"""The skinned figures: her arms, the baby, the husbands, the guests and the dog."""
