object A: TFixtureControl
  Caption = 'abc
end
