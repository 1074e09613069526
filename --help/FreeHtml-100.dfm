object BenchForm: TForm
  ClientWidth = 1200
  ClientHeight = 300
  object Generator: TKorvoHtmlGenerator
  end
  object Html1: TKorvoGenericControl
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>1</i>'
  end
  object Html2: TKorvoGenericControl
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>2</i>'
  end
  object Html3: TKorvoGenericControl
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>3</i>'
  end
  object Html4: TKorvoGenericControl
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>4</i>'
  end
  object Html5: TKorvoGenericControl
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>5</i>'
  end
  object Html6: TKorvoGenericControl
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>6</i>'
  end
  object Html7: TKorvoGenericControl
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>7</i>'
  end
  object Html8: TKorvoGenericControl
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>8</i>'
  end
  object Html9: TKorvoGenericControl
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>9</i>'
  end
  object Html10: TKorvoGenericControl
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>10</i>'
  end
  object Html11: TKorvoGenericControl
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>11</i>'
  end
  object Html12: TKorvoGenericControl
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>12</i>'
  end
  object Html13: TKorvoGenericControl
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>13</i>'
  end
  object Html14: TKorvoGenericControl
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>14</i>'
  end
  object Html15: TKorvoGenericControl
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>15</i>'
  end
  object Html16: TKorvoGenericControl
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>16</i>'
  end
  object Html17: TKorvoGenericControl
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>17</i>'
  end
  object Html18: TKorvoGenericControl
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>18</i>'
  end
  object Html19: TKorvoGenericControl
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>19</i>'
  end
  object Html20: TKorvoGenericControl
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>20</i>'
  end
  object Html21: TKorvoGenericControl
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>21</i>'
  end
  object Html22: TKorvoGenericControl
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>22</i>'
  end
  object Html23: TKorvoGenericControl
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>23</i>'
  end
  object Html24: TKorvoGenericControl
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>24</i>'
  end
  object Html25: TKorvoGenericControl
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>25</i>'
  end
  object Html26: TKorvoGenericControl
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>26</i>'
  end
  object Html27: TKorvoGenericControl
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>27</i>'
  end
  object Html28: TKorvoGenericControl
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>28</i>'
  end
  object Html29: TKorvoGenericControl
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>29</i>'
  end
  object Html30: TKorvoGenericControl
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>30</i>'
  end
  object Html31: TKorvoGenericControl
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>31</i>'
  end
  object Html32: TKorvoGenericControl
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>32</i>'
  end
  object Html33: TKorvoGenericControl
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>33</i>'
  end
  object Html34: TKorvoGenericControl
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>34</i>'
  end
  object Html35: TKorvoGenericControl
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>35</i>'
  end
  object Html36: TKorvoGenericControl
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>36</i>'
  end
  object Html37: TKorvoGenericControl
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>37</i>'
  end
  object Html38: TKorvoGenericControl
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>38</i>'
  end
  object Html39: TKorvoGenericControl
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>39</i>'
  end
  object Html40: TKorvoGenericControl
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>40</i>'
  end
  object Html41: TKorvoGenericControl
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>41</i>'
  end
  object Html42: TKorvoGenericControl
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>42</i>'
  end
  object Html43: TKorvoGenericControl
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>43</i>'
  end
  object Html44: TKorvoGenericControl
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>44</i>'
  end
  object Html45: TKorvoGenericControl
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>45</i>'
  end
  object Html46: TKorvoGenericControl
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>46</i>'
  end
  object Html47: TKorvoGenericControl
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>47</i>'
  end
  object Html48: TKorvoGenericControl
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>48</i>'
  end
  object Html49: TKorvoGenericControl
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>49</i>'
  end
  object Html50: TKorvoGenericControl
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>50</i>'
  end
  object Html51: TKorvoGenericControl
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>51</i>'
  end
  object Html52: TKorvoGenericControl
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>52</i>'
  end
  object Html53: TKorvoGenericControl
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>53</i>'
  end
  object Html54: TKorvoGenericControl
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>54</i>'
  end
  object Html55: TKorvoGenericControl
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>55</i>'
  end
  object Html56: TKorvoGenericControl
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>56</i>'
  end
  object Html57: TKorvoGenericControl
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>57</i>'
  end
  object Html58: TKorvoGenericControl
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>58</i>'
  end
  object Html59: TKorvoGenericControl
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>59</i>'
  end
  object Html60: TKorvoGenericControl
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>60</i>'
  end
  object Html61: TKorvoGenericControl
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>61</i>'
  end
  object Html62: TKorvoGenericControl
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>62</i>'
  end
  object Html63: TKorvoGenericControl
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>63</i>'
  end
  object Html64: TKorvoGenericControl
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>64</i>'
  end
  object Html65: TKorvoGenericControl
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>65</i>'
  end
  object Html66: TKorvoGenericControl
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>66</i>'
  end
  object Html67: TKorvoGenericControl
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>67</i>'
  end
  object Html68: TKorvoGenericControl
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>68</i>'
  end
  object Html69: TKorvoGenericControl
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>69</i>'
  end
  object Html70: TKorvoGenericControl
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>70</i>'
  end
  object Html71: TKorvoGenericControl
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>71</i>'
  end
  object Html72: TKorvoGenericControl
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>72</i>'
  end
  object Html73: TKorvoGenericControl
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>73</i>'
  end
  object Html74: TKorvoGenericControl
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>74</i>'
  end
  object Html75: TKorvoGenericControl
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>75</i>'
  end
  object Html76: TKorvoGenericControl
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>76</i>'
  end
  object Html77: TKorvoGenericControl
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>77</i>'
  end
  object Html78: TKorvoGenericControl
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>78</i>'
  end
  object Html79: TKorvoGenericControl
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>79</i>'
  end
  object Html80: TKorvoGenericControl
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>80</i>'
  end
  object Html81: TKorvoGenericControl
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>81</i>'
  end
  object Html82: TKorvoGenericControl
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>82</i>'
  end
  object Html83: TKorvoGenericControl
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>83</i>'
  end
  object Html84: TKorvoGenericControl
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>84</i>'
  end
  object Html85: TKorvoGenericControl
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>85</i>'
  end
  object Html86: TKorvoGenericControl
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>86</i>'
  end
  object Html87: TKorvoGenericControl
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>87</i>'
  end
  object Html88: TKorvoGenericControl
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>88</i>'
  end
  object Html89: TKorvoGenericControl
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>89</i>'
  end
  object Html90: TKorvoGenericControl
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>90</i>'
  end
  object Html91: TKorvoGenericControl
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>91</i>'
  end
  object Html92: TKorvoGenericControl
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>92</i>'
  end
  object Html93: TKorvoGenericControl
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>93</i>'
  end
  object Html94: TKorvoGenericControl
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>94</i>'
  end
  object Html95: TKorvoGenericControl
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>95</i>'
  end
  object Html96: TKorvoGenericControl
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>96</i>'
  end
  object Html97: TKorvoGenericControl
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>97</i>'
  end
  object Html98: TKorvoGenericControl
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>98</i>'
  end
  object Html99: TKorvoGenericControl
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>99</i>'
  end
  object Html100: TKorvoGenericControl
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>100</i>'
  end
end
