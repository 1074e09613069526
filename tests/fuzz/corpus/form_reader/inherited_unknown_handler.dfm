inherited PageForm: TPageForm
  OnCreate = Missing
  inline C: TFixtureControl [1]
    OnClick = Nobody
    Buddy = nil
  end
end
