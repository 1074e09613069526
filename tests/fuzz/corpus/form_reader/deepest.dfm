object P0: TFixturePanel
object P1: TFixturePanel
object P2: TFixturePanel
object P3: TFixturePanel
object P4: TFixturePanel
object P5: TFixturePanel
object P6: TFixturePanel
object P7: TFixturePanel
object P8: TFixturePanel
object P9: TFixturePanel
object P10: TFixturePanel
object P11: TFixturePanel
object P12: TFixturePanel
object P13: TFixturePanel
object P14: TFixturePanel
object P15: TFixturePanel
object P16: TFixturePanel
object P17: TFixturePanel
object P18: TFixturePanel
object P19: TFixturePanel
object P20: TFixturePanel
object P21: TFixturePanel
object P22: TFixturePanel
object P23: TFixturePanel
object P24: TFixturePanel
object P25: TFixturePanel
object P26: TFixturePanel
object P27: TFixturePanel
object P28: TFixturePanel
object P29: TFixturePanel
object P30: TFixturePanel
object P31: TFixturePanel
object P32: TFixturePanel
object P33: TFixturePanel
object P34: TFixturePanel
object P35: TFixturePanel
object P36: TFixturePanel
object P37: TFixturePanel
object P38: TFixturePanel
object P39: TFixturePanel
object P40: TFixturePanel
object P41: TFixturePanel
object P42: TFixturePanel
object P43: TFixturePanel
object P44: TFixturePanel
object P45: TFixturePanel
object P46: TFixturePanel
object P47: TFixturePanel
object P48: TFixturePanel
object P49: TFixturePanel
object P50: TFixturePanel
object P51: TFixturePanel
object P52: TFixturePanel
object P53: TFixturePanel
object P54: TFixturePanel
object P55: TFixturePanel
object P56: TFixturePanel
object P57: TFixturePanel
object P58: TFixturePanel
object P59: TFixturePanel
object P60: TFixturePanel
object P61: TFixturePanel
object P62: TFixturePanel
object P63: TFixturePanel
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
