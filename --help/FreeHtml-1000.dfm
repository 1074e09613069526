object BenchForm: TForm
  ClientWidth = 3840
  ClientHeight = 960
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
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>11</i>'
  end
  object Html12: TKorvoGenericControl
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>12</i>'
  end
  object Html13: TKorvoGenericControl
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>13</i>'
  end
  object Html14: TKorvoGenericControl
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>14</i>'
  end
  object Html15: TKorvoGenericControl
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>15</i>'
  end
  object Html16: TKorvoGenericControl
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>16</i>'
  end
  object Html17: TKorvoGenericControl
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>17</i>'
  end
  object Html18: TKorvoGenericControl
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>18</i>'
  end
  object Html19: TKorvoGenericControl
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>19</i>'
  end
  object Html20: TKorvoGenericControl
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>20</i>'
  end
  object Html21: TKorvoGenericControl
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>21</i>'
  end
  object Html22: TKorvoGenericControl
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>22</i>'
  end
  object Html23: TKorvoGenericControl
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>23</i>'
  end
  object Html24: TKorvoGenericControl
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>24</i>'
  end
  object Html25: TKorvoGenericControl
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>25</i>'
  end
  object Html26: TKorvoGenericControl
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>26</i>'
  end
  object Html27: TKorvoGenericControl
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>27</i>'
  end
  object Html28: TKorvoGenericControl
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>28</i>'
  end
  object Html29: TKorvoGenericControl
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>29</i>'
  end
  object Html30: TKorvoGenericControl
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>30</i>'
  end
  object Html31: TKorvoGenericControl
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>31</i>'
  end
  object Html32: TKorvoGenericControl
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>32</i>'
  end
  object Html33: TKorvoGenericControl
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>33</i>'
  end
  object Html34: TKorvoGenericControl
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>34</i>'
  end
  object Html35: TKorvoGenericControl
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>35</i>'
  end
  object Html36: TKorvoGenericControl
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>36</i>'
  end
  object Html37: TKorvoGenericControl
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>37</i>'
  end
  object Html38: TKorvoGenericControl
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>38</i>'
  end
  object Html39: TKorvoGenericControl
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>39</i>'
  end
  object Html40: TKorvoGenericControl
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>40</i>'
  end
  object Html41: TKorvoGenericControl
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>41</i>'
  end
  object Html42: TKorvoGenericControl
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>42</i>'
  end
  object Html43: TKorvoGenericControl
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>43</i>'
  end
  object Html44: TKorvoGenericControl
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>44</i>'
  end
  object Html45: TKorvoGenericControl
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>45</i>'
  end
  object Html46: TKorvoGenericControl
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>46</i>'
  end
  object Html47: TKorvoGenericControl
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>47</i>'
  end
  object Html48: TKorvoGenericControl
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>48</i>'
  end
  object Html49: TKorvoGenericControl
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>49</i>'
  end
  object Html50: TKorvoGenericControl
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>50</i>'
  end
  object Html51: TKorvoGenericControl
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>51</i>'
  end
  object Html52: TKorvoGenericControl
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>52</i>'
  end
  object Html53: TKorvoGenericControl
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>53</i>'
  end
  object Html54: TKorvoGenericControl
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>54</i>'
  end
  object Html55: TKorvoGenericControl
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>55</i>'
  end
  object Html56: TKorvoGenericControl
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>56</i>'
  end
  object Html57: TKorvoGenericControl
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>57</i>'
  end
  object Html58: TKorvoGenericControl
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>58</i>'
  end
  object Html59: TKorvoGenericControl
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>59</i>'
  end
  object Html60: TKorvoGenericControl
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>60</i>'
  end
  object Html61: TKorvoGenericControl
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>61</i>'
  end
  object Html62: TKorvoGenericControl
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>62</i>'
  end
  object Html63: TKorvoGenericControl
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>63</i>'
  end
  object Html64: TKorvoGenericControl
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>64</i>'
  end
  object Html65: TKorvoGenericControl
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>65</i>'
  end
  object Html66: TKorvoGenericControl
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>66</i>'
  end
  object Html67: TKorvoGenericControl
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>67</i>'
  end
  object Html68: TKorvoGenericControl
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>68</i>'
  end
  object Html69: TKorvoGenericControl
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>69</i>'
  end
  object Html70: TKorvoGenericControl
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>70</i>'
  end
  object Html71: TKorvoGenericControl
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>71</i>'
  end
  object Html72: TKorvoGenericControl
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>72</i>'
  end
  object Html73: TKorvoGenericControl
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>73</i>'
  end
  object Html74: TKorvoGenericControl
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>74</i>'
  end
  object Html75: TKorvoGenericControl
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>75</i>'
  end
  object Html76: TKorvoGenericControl
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>76</i>'
  end
  object Html77: TKorvoGenericControl
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>77</i>'
  end
  object Html78: TKorvoGenericControl
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>78</i>'
  end
  object Html79: TKorvoGenericControl
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>79</i>'
  end
  object Html80: TKorvoGenericControl
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>80</i>'
  end
  object Html81: TKorvoGenericControl
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>81</i>'
  end
  object Html82: TKorvoGenericControl
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>82</i>'
  end
  object Html83: TKorvoGenericControl
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>83</i>'
  end
  object Html84: TKorvoGenericControl
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>84</i>'
  end
  object Html85: TKorvoGenericControl
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>85</i>'
  end
  object Html86: TKorvoGenericControl
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>86</i>'
  end
  object Html87: TKorvoGenericControl
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>87</i>'
  end
  object Html88: TKorvoGenericControl
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>88</i>'
  end
  object Html89: TKorvoGenericControl
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>89</i>'
  end
  object Html90: TKorvoGenericControl
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>90</i>'
  end
  object Html91: TKorvoGenericControl
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>91</i>'
  end
  object Html92: TKorvoGenericControl
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>92</i>'
  end
  object Html93: TKorvoGenericControl
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>93</i>'
  end
  object Html94: TKorvoGenericControl
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>94</i>'
  end
  object Html95: TKorvoGenericControl
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>95</i>'
  end
  object Html96: TKorvoGenericControl
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>96</i>'
  end
  object Html97: TKorvoGenericControl
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>97</i>'
  end
  object Html98: TKorvoGenericControl
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>98</i>'
  end
  object Html99: TKorvoGenericControl
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>99</i>'
  end
  object Html100: TKorvoGenericControl
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>100</i>'
  end
  object Html101: TKorvoGenericControl
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>101</i>'
  end
  object Html102: TKorvoGenericControl
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>102</i>'
  end
  object Html103: TKorvoGenericControl
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>103</i>'
  end
  object Html104: TKorvoGenericControl
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>104</i>'
  end
  object Html105: TKorvoGenericControl
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>105</i>'
  end
  object Html106: TKorvoGenericControl
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>106</i>'
  end
  object Html107: TKorvoGenericControl
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>107</i>'
  end
  object Html108: TKorvoGenericControl
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>108</i>'
  end
  object Html109: TKorvoGenericControl
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>109</i>'
  end
  object Html110: TKorvoGenericControl
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>110</i>'
  end
  object Html111: TKorvoGenericControl
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>111</i>'
  end
  object Html112: TKorvoGenericControl
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>112</i>'
  end
  object Html113: TKorvoGenericControl
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>113</i>'
  end
  object Html114: TKorvoGenericControl
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>114</i>'
  end
  object Html115: TKorvoGenericControl
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>115</i>'
  end
  object Html116: TKorvoGenericControl
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>116</i>'
  end
  object Html117: TKorvoGenericControl
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>117</i>'
  end
  object Html118: TKorvoGenericControl
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>118</i>'
  end
  object Html119: TKorvoGenericControl
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>119</i>'
  end
  object Html120: TKorvoGenericControl
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>120</i>'
  end
  object Html121: TKorvoGenericControl
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>121</i>'
  end
  object Html122: TKorvoGenericControl
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>122</i>'
  end
  object Html123: TKorvoGenericControl
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>123</i>'
  end
  object Html124: TKorvoGenericControl
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>124</i>'
  end
  object Html125: TKorvoGenericControl
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>125</i>'
  end
  object Html126: TKorvoGenericControl
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>126</i>'
  end
  object Html127: TKorvoGenericControl
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>127</i>'
  end
  object Html128: TKorvoGenericControl
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>128</i>'
  end
  object Html129: TKorvoGenericControl
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>129</i>'
  end
  object Html130: TKorvoGenericControl
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>130</i>'
  end
  object Html131: TKorvoGenericControl
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>131</i>'
  end
  object Html132: TKorvoGenericControl
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>132</i>'
  end
  object Html133: TKorvoGenericControl
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>133</i>'
  end
  object Html134: TKorvoGenericControl
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>134</i>'
  end
  object Html135: TKorvoGenericControl
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>135</i>'
  end
  object Html136: TKorvoGenericControl
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>136</i>'
  end
  object Html137: TKorvoGenericControl
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>137</i>'
  end
  object Html138: TKorvoGenericControl
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>138</i>'
  end
  object Html139: TKorvoGenericControl
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>139</i>'
  end
  object Html140: TKorvoGenericControl
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>140</i>'
  end
  object Html141: TKorvoGenericControl
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>141</i>'
  end
  object Html142: TKorvoGenericControl
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>142</i>'
  end
  object Html143: TKorvoGenericControl
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>143</i>'
  end
  object Html144: TKorvoGenericControl
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>144</i>'
  end
  object Html145: TKorvoGenericControl
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>145</i>'
  end
  object Html146: TKorvoGenericControl
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>146</i>'
  end
  object Html147: TKorvoGenericControl
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>147</i>'
  end
  object Html148: TKorvoGenericControl
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>148</i>'
  end
  object Html149: TKorvoGenericControl
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>149</i>'
  end
  object Html150: TKorvoGenericControl
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>150</i>'
  end
  object Html151: TKorvoGenericControl
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>151</i>'
  end
  object Html152: TKorvoGenericControl
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>152</i>'
  end
  object Html153: TKorvoGenericControl
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>153</i>'
  end
  object Html154: TKorvoGenericControl
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>154</i>'
  end
  object Html155: TKorvoGenericControl
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>155</i>'
  end
  object Html156: TKorvoGenericControl
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>156</i>'
  end
  object Html157: TKorvoGenericControl
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>157</i>'
  end
  object Html158: TKorvoGenericControl
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>158</i>'
  end
  object Html159: TKorvoGenericControl
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>159</i>'
  end
  object Html160: TKorvoGenericControl
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>160</i>'
  end
  object Html161: TKorvoGenericControl
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>161</i>'
  end
  object Html162: TKorvoGenericControl
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>162</i>'
  end
  object Html163: TKorvoGenericControl
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>163</i>'
  end
  object Html164: TKorvoGenericControl
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>164</i>'
  end
  object Html165: TKorvoGenericControl
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>165</i>'
  end
  object Html166: TKorvoGenericControl
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>166</i>'
  end
  object Html167: TKorvoGenericControl
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>167</i>'
  end
  object Html168: TKorvoGenericControl
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>168</i>'
  end
  object Html169: TKorvoGenericControl
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>169</i>'
  end
  object Html170: TKorvoGenericControl
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>170</i>'
  end
  object Html171: TKorvoGenericControl
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>171</i>'
  end
  object Html172: TKorvoGenericControl
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>172</i>'
  end
  object Html173: TKorvoGenericControl
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>173</i>'
  end
  object Html174: TKorvoGenericControl
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>174</i>'
  end
  object Html175: TKorvoGenericControl
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>175</i>'
  end
  object Html176: TKorvoGenericControl
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>176</i>'
  end
  object Html177: TKorvoGenericControl
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>177</i>'
  end
  object Html178: TKorvoGenericControl
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>178</i>'
  end
  object Html179: TKorvoGenericControl
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>179</i>'
  end
  object Html180: TKorvoGenericControl
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>180</i>'
  end
  object Html181: TKorvoGenericControl
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>181</i>'
  end
  object Html182: TKorvoGenericControl
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>182</i>'
  end
  object Html183: TKorvoGenericControl
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>183</i>'
  end
  object Html184: TKorvoGenericControl
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>184</i>'
  end
  object Html185: TKorvoGenericControl
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>185</i>'
  end
  object Html186: TKorvoGenericControl
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>186</i>'
  end
  object Html187: TKorvoGenericControl
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>187</i>'
  end
  object Html188: TKorvoGenericControl
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>188</i>'
  end
  object Html189: TKorvoGenericControl
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>189</i>'
  end
  object Html190: TKorvoGenericControl
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>190</i>'
  end
  object Html191: TKorvoGenericControl
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>191</i>'
  end
  object Html192: TKorvoGenericControl
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>192</i>'
  end
  object Html193: TKorvoGenericControl
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>193</i>'
  end
  object Html194: TKorvoGenericControl
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>194</i>'
  end
  object Html195: TKorvoGenericControl
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>195</i>'
  end
  object Html196: TKorvoGenericControl
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>196</i>'
  end
  object Html197: TKorvoGenericControl
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>197</i>'
  end
  object Html198: TKorvoGenericControl
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>198</i>'
  end
  object Html199: TKorvoGenericControl
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>199</i>'
  end
  object Html200: TKorvoGenericControl
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>200</i>'
  end
  object Html201: TKorvoGenericControl
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>201</i>'
  end
  object Html202: TKorvoGenericControl
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>202</i>'
  end
  object Html203: TKorvoGenericControl
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>203</i>'
  end
  object Html204: TKorvoGenericControl
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>204</i>'
  end
  object Html205: TKorvoGenericControl
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>205</i>'
  end
  object Html206: TKorvoGenericControl
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>206</i>'
  end
  object Html207: TKorvoGenericControl
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>207</i>'
  end
  object Html208: TKorvoGenericControl
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>208</i>'
  end
  object Html209: TKorvoGenericControl
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>209</i>'
  end
  object Html210: TKorvoGenericControl
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>210</i>'
  end
  object Html211: TKorvoGenericControl
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>211</i>'
  end
  object Html212: TKorvoGenericControl
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>212</i>'
  end
  object Html213: TKorvoGenericControl
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>213</i>'
  end
  object Html214: TKorvoGenericControl
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>214</i>'
  end
  object Html215: TKorvoGenericControl
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>215</i>'
  end
  object Html216: TKorvoGenericControl
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>216</i>'
  end
  object Html217: TKorvoGenericControl
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>217</i>'
  end
  object Html218: TKorvoGenericControl
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>218</i>'
  end
  object Html219: TKorvoGenericControl
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>219</i>'
  end
  object Html220: TKorvoGenericControl
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>220</i>'
  end
  object Html221: TKorvoGenericControl
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>221</i>'
  end
  object Html222: TKorvoGenericControl
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>222</i>'
  end
  object Html223: TKorvoGenericControl
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>223</i>'
  end
  object Html224: TKorvoGenericControl
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>224</i>'
  end
  object Html225: TKorvoGenericControl
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>225</i>'
  end
  object Html226: TKorvoGenericControl
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>226</i>'
  end
  object Html227: TKorvoGenericControl
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>227</i>'
  end
  object Html228: TKorvoGenericControl
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>228</i>'
  end
  object Html229: TKorvoGenericControl
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>229</i>'
  end
  object Html230: TKorvoGenericControl
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>230</i>'
  end
  object Html231: TKorvoGenericControl
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>231</i>'
  end
  object Html232: TKorvoGenericControl
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>232</i>'
  end
  object Html233: TKorvoGenericControl
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>233</i>'
  end
  object Html234: TKorvoGenericControl
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>234</i>'
  end
  object Html235: TKorvoGenericControl
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>235</i>'
  end
  object Html236: TKorvoGenericControl
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>236</i>'
  end
  object Html237: TKorvoGenericControl
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>237</i>'
  end
  object Html238: TKorvoGenericControl
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>238</i>'
  end
  object Html239: TKorvoGenericControl
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>239</i>'
  end
  object Html240: TKorvoGenericControl
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>240</i>'
  end
  object Html241: TKorvoGenericControl
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>241</i>'
  end
  object Html242: TKorvoGenericControl
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>242</i>'
  end
  object Html243: TKorvoGenericControl
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>243</i>'
  end
  object Html244: TKorvoGenericControl
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>244</i>'
  end
  object Html245: TKorvoGenericControl
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>245</i>'
  end
  object Html246: TKorvoGenericControl
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>246</i>'
  end
  object Html247: TKorvoGenericControl
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>247</i>'
  end
  object Html248: TKorvoGenericControl
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>248</i>'
  end
  object Html249: TKorvoGenericControl
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>249</i>'
  end
  object Html250: TKorvoGenericControl
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>250</i>'
  end
  object Html251: TKorvoGenericControl
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>251</i>'
  end
  object Html252: TKorvoGenericControl
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>252</i>'
  end
  object Html253: TKorvoGenericControl
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>253</i>'
  end
  object Html254: TKorvoGenericControl
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>254</i>'
  end
  object Html255: TKorvoGenericControl
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>255</i>'
  end
  object Html256: TKorvoGenericControl
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>256</i>'
  end
  object Html257: TKorvoGenericControl
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>257</i>'
  end
  object Html258: TKorvoGenericControl
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>258</i>'
  end
  object Html259: TKorvoGenericControl
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>259</i>'
  end
  object Html260: TKorvoGenericControl
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>260</i>'
  end
  object Html261: TKorvoGenericControl
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>261</i>'
  end
  object Html262: TKorvoGenericControl
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>262</i>'
  end
  object Html263: TKorvoGenericControl
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>263</i>'
  end
  object Html264: TKorvoGenericControl
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>264</i>'
  end
  object Html265: TKorvoGenericControl
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>265</i>'
  end
  object Html266: TKorvoGenericControl
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>266</i>'
  end
  object Html267: TKorvoGenericControl
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>267</i>'
  end
  object Html268: TKorvoGenericControl
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>268</i>'
  end
  object Html269: TKorvoGenericControl
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>269</i>'
  end
  object Html270: TKorvoGenericControl
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>270</i>'
  end
  object Html271: TKorvoGenericControl
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>271</i>'
  end
  object Html272: TKorvoGenericControl
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>272</i>'
  end
  object Html273: TKorvoGenericControl
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>273</i>'
  end
  object Html274: TKorvoGenericControl
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>274</i>'
  end
  object Html275: TKorvoGenericControl
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>275</i>'
  end
  object Html276: TKorvoGenericControl
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>276</i>'
  end
  object Html277: TKorvoGenericControl
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>277</i>'
  end
  object Html278: TKorvoGenericControl
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>278</i>'
  end
  object Html279: TKorvoGenericControl
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>279</i>'
  end
  object Html280: TKorvoGenericControl
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>280</i>'
  end
  object Html281: TKorvoGenericControl
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>281</i>'
  end
  object Html282: TKorvoGenericControl
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>282</i>'
  end
  object Html283: TKorvoGenericControl
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>283</i>'
  end
  object Html284: TKorvoGenericControl
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>284</i>'
  end
  object Html285: TKorvoGenericControl
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>285</i>'
  end
  object Html286: TKorvoGenericControl
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>286</i>'
  end
  object Html287: TKorvoGenericControl
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>287</i>'
  end
  object Html288: TKorvoGenericControl
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>288</i>'
  end
  object Html289: TKorvoGenericControl
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>289</i>'
  end
  object Html290: TKorvoGenericControl
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>290</i>'
  end
  object Html291: TKorvoGenericControl
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>291</i>'
  end
  object Html292: TKorvoGenericControl
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>292</i>'
  end
  object Html293: TKorvoGenericControl
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>293</i>'
  end
  object Html294: TKorvoGenericControl
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>294</i>'
  end
  object Html295: TKorvoGenericControl
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>295</i>'
  end
  object Html296: TKorvoGenericControl
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>296</i>'
  end
  object Html297: TKorvoGenericControl
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>297</i>'
  end
  object Html298: TKorvoGenericControl
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>298</i>'
  end
  object Html299: TKorvoGenericControl
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>299</i>'
  end
  object Html300: TKorvoGenericControl
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>300</i>'
  end
  object Html301: TKorvoGenericControl
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>301</i>'
  end
  object Html302: TKorvoGenericControl
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>302</i>'
  end
  object Html303: TKorvoGenericControl
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>303</i>'
  end
  object Html304: TKorvoGenericControl
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>304</i>'
  end
  object Html305: TKorvoGenericControl
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>305</i>'
  end
  object Html306: TKorvoGenericControl
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>306</i>'
  end
  object Html307: TKorvoGenericControl
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>307</i>'
  end
  object Html308: TKorvoGenericControl
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>308</i>'
  end
  object Html309: TKorvoGenericControl
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>309</i>'
  end
  object Html310: TKorvoGenericControl
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>310</i>'
  end
  object Html311: TKorvoGenericControl
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>311</i>'
  end
  object Html312: TKorvoGenericControl
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>312</i>'
  end
  object Html313: TKorvoGenericControl
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>313</i>'
  end
  object Html314: TKorvoGenericControl
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>314</i>'
  end
  object Html315: TKorvoGenericControl
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>315</i>'
  end
  object Html316: TKorvoGenericControl
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>316</i>'
  end
  object Html317: TKorvoGenericControl
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>317</i>'
  end
  object Html318: TKorvoGenericControl
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>318</i>'
  end
  object Html319: TKorvoGenericControl
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>319</i>'
  end
  object Html320: TKorvoGenericControl
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>320</i>'
  end
  object Html321: TKorvoGenericControl
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>321</i>'
  end
  object Html322: TKorvoGenericControl
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>322</i>'
  end
  object Html323: TKorvoGenericControl
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>323</i>'
  end
  object Html324: TKorvoGenericControl
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>324</i>'
  end
  object Html325: TKorvoGenericControl
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>325</i>'
  end
  object Html326: TKorvoGenericControl
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>326</i>'
  end
  object Html327: TKorvoGenericControl
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>327</i>'
  end
  object Html328: TKorvoGenericControl
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>328</i>'
  end
  object Html329: TKorvoGenericControl
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>329</i>'
  end
  object Html330: TKorvoGenericControl
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>330</i>'
  end
  object Html331: TKorvoGenericControl
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>331</i>'
  end
  object Html332: TKorvoGenericControl
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>332</i>'
  end
  object Html333: TKorvoGenericControl
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>333</i>'
  end
  object Html334: TKorvoGenericControl
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>334</i>'
  end
  object Html335: TKorvoGenericControl
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>335</i>'
  end
  object Html336: TKorvoGenericControl
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>336</i>'
  end
  object Html337: TKorvoGenericControl
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>337</i>'
  end
  object Html338: TKorvoGenericControl
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>338</i>'
  end
  object Html339: TKorvoGenericControl
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>339</i>'
  end
  object Html340: TKorvoGenericControl
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>340</i>'
  end
  object Html341: TKorvoGenericControl
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>341</i>'
  end
  object Html342: TKorvoGenericControl
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>342</i>'
  end
  object Html343: TKorvoGenericControl
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>343</i>'
  end
  object Html344: TKorvoGenericControl
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>344</i>'
  end
  object Html345: TKorvoGenericControl
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>345</i>'
  end
  object Html346: TKorvoGenericControl
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>346</i>'
  end
  object Html347: TKorvoGenericControl
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>347</i>'
  end
  object Html348: TKorvoGenericControl
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>348</i>'
  end
  object Html349: TKorvoGenericControl
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>349</i>'
  end
  object Html350: TKorvoGenericControl
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>350</i>'
  end
  object Html351: TKorvoGenericControl
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>351</i>'
  end
  object Html352: TKorvoGenericControl
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>352</i>'
  end
  object Html353: TKorvoGenericControl
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>353</i>'
  end
  object Html354: TKorvoGenericControl
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>354</i>'
  end
  object Html355: TKorvoGenericControl
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>355</i>'
  end
  object Html356: TKorvoGenericControl
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>356</i>'
  end
  object Html357: TKorvoGenericControl
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>357</i>'
  end
  object Html358: TKorvoGenericControl
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>358</i>'
  end
  object Html359: TKorvoGenericControl
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>359</i>'
  end
  object Html360: TKorvoGenericControl
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>360</i>'
  end
  object Html361: TKorvoGenericControl
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>361</i>'
  end
  object Html362: TKorvoGenericControl
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>362</i>'
  end
  object Html363: TKorvoGenericControl
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>363</i>'
  end
  object Html364: TKorvoGenericControl
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>364</i>'
  end
  object Html365: TKorvoGenericControl
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>365</i>'
  end
  object Html366: TKorvoGenericControl
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>366</i>'
  end
  object Html367: TKorvoGenericControl
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>367</i>'
  end
  object Html368: TKorvoGenericControl
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>368</i>'
  end
  object Html369: TKorvoGenericControl
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>369</i>'
  end
  object Html370: TKorvoGenericControl
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>370</i>'
  end
  object Html371: TKorvoGenericControl
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>371</i>'
  end
  object Html372: TKorvoGenericControl
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>372</i>'
  end
  object Html373: TKorvoGenericControl
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>373</i>'
  end
  object Html374: TKorvoGenericControl
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>374</i>'
  end
  object Html375: TKorvoGenericControl
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>375</i>'
  end
  object Html376: TKorvoGenericControl
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>376</i>'
  end
  object Html377: TKorvoGenericControl
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>377</i>'
  end
  object Html378: TKorvoGenericControl
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>378</i>'
  end
  object Html379: TKorvoGenericControl
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>379</i>'
  end
  object Html380: TKorvoGenericControl
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>380</i>'
  end
  object Html381: TKorvoGenericControl
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>381</i>'
  end
  object Html382: TKorvoGenericControl
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>382</i>'
  end
  object Html383: TKorvoGenericControl
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>383</i>'
  end
  object Html384: TKorvoGenericControl
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>384</i>'
  end
  object Html385: TKorvoGenericControl
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>385</i>'
  end
  object Html386: TKorvoGenericControl
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>386</i>'
  end
  object Html387: TKorvoGenericControl
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>387</i>'
  end
  object Html388: TKorvoGenericControl
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>388</i>'
  end
  object Html389: TKorvoGenericControl
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>389</i>'
  end
  object Html390: TKorvoGenericControl
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>390</i>'
  end
  object Html391: TKorvoGenericControl
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>391</i>'
  end
  object Html392: TKorvoGenericControl
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>392</i>'
  end
  object Html393: TKorvoGenericControl
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>393</i>'
  end
  object Html394: TKorvoGenericControl
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>394</i>'
  end
  object Html395: TKorvoGenericControl
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>395</i>'
  end
  object Html396: TKorvoGenericControl
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>396</i>'
  end
  object Html397: TKorvoGenericControl
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>397</i>'
  end
  object Html398: TKorvoGenericControl
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>398</i>'
  end
  object Html399: TKorvoGenericControl
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>399</i>'
  end
  object Html400: TKorvoGenericControl
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>400</i>'
  end
  object Html401: TKorvoGenericControl
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>401</i>'
  end
  object Html402: TKorvoGenericControl
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>402</i>'
  end
  object Html403: TKorvoGenericControl
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>403</i>'
  end
  object Html404: TKorvoGenericControl
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>404</i>'
  end
  object Html405: TKorvoGenericControl
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>405</i>'
  end
  object Html406: TKorvoGenericControl
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>406</i>'
  end
  object Html407: TKorvoGenericControl
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>407</i>'
  end
  object Html408: TKorvoGenericControl
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>408</i>'
  end
  object Html409: TKorvoGenericControl
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>409</i>'
  end
  object Html410: TKorvoGenericControl
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>410</i>'
  end
  object Html411: TKorvoGenericControl
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>411</i>'
  end
  object Html412: TKorvoGenericControl
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>412</i>'
  end
  object Html413: TKorvoGenericControl
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>413</i>'
  end
  object Html414: TKorvoGenericControl
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>414</i>'
  end
  object Html415: TKorvoGenericControl
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>415</i>'
  end
  object Html416: TKorvoGenericControl
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>416</i>'
  end
  object Html417: TKorvoGenericControl
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>417</i>'
  end
  object Html418: TKorvoGenericControl
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>418</i>'
  end
  object Html419: TKorvoGenericControl
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>419</i>'
  end
  object Html420: TKorvoGenericControl
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>420</i>'
  end
  object Html421: TKorvoGenericControl
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>421</i>'
  end
  object Html422: TKorvoGenericControl
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>422</i>'
  end
  object Html423: TKorvoGenericControl
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>423</i>'
  end
  object Html424: TKorvoGenericControl
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>424</i>'
  end
  object Html425: TKorvoGenericControl
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>425</i>'
  end
  object Html426: TKorvoGenericControl
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>426</i>'
  end
  object Html427: TKorvoGenericControl
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>427</i>'
  end
  object Html428: TKorvoGenericControl
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>428</i>'
  end
  object Html429: TKorvoGenericControl
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>429</i>'
  end
  object Html430: TKorvoGenericControl
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>430</i>'
  end
  object Html431: TKorvoGenericControl
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>431</i>'
  end
  object Html432: TKorvoGenericControl
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>432</i>'
  end
  object Html433: TKorvoGenericControl
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>433</i>'
  end
  object Html434: TKorvoGenericControl
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>434</i>'
  end
  object Html435: TKorvoGenericControl
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>435</i>'
  end
  object Html436: TKorvoGenericControl
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>436</i>'
  end
  object Html437: TKorvoGenericControl
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>437</i>'
  end
  object Html438: TKorvoGenericControl
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>438</i>'
  end
  object Html439: TKorvoGenericControl
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>439</i>'
  end
  object Html440: TKorvoGenericControl
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>440</i>'
  end
  object Html441: TKorvoGenericControl
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>441</i>'
  end
  object Html442: TKorvoGenericControl
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>442</i>'
  end
  object Html443: TKorvoGenericControl
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>443</i>'
  end
  object Html444: TKorvoGenericControl
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>444</i>'
  end
  object Html445: TKorvoGenericControl
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>445</i>'
  end
  object Html446: TKorvoGenericControl
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>446</i>'
  end
  object Html447: TKorvoGenericControl
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>447</i>'
  end
  object Html448: TKorvoGenericControl
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>448</i>'
  end
  object Html449: TKorvoGenericControl
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>449</i>'
  end
  object Html450: TKorvoGenericControl
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>450</i>'
  end
  object Html451: TKorvoGenericControl
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>451</i>'
  end
  object Html452: TKorvoGenericControl
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>452</i>'
  end
  object Html453: TKorvoGenericControl
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>453</i>'
  end
  object Html454: TKorvoGenericControl
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>454</i>'
  end
  object Html455: TKorvoGenericControl
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>455</i>'
  end
  object Html456: TKorvoGenericControl
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>456</i>'
  end
  object Html457: TKorvoGenericControl
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>457</i>'
  end
  object Html458: TKorvoGenericControl
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>458</i>'
  end
  object Html459: TKorvoGenericControl
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>459</i>'
  end
  object Html460: TKorvoGenericControl
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>460</i>'
  end
  object Html461: TKorvoGenericControl
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>461</i>'
  end
  object Html462: TKorvoGenericControl
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>462</i>'
  end
  object Html463: TKorvoGenericControl
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>463</i>'
  end
  object Html464: TKorvoGenericControl
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>464</i>'
  end
  object Html465: TKorvoGenericControl
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>465</i>'
  end
  object Html466: TKorvoGenericControl
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>466</i>'
  end
  object Html467: TKorvoGenericControl
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>467</i>'
  end
  object Html468: TKorvoGenericControl
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>468</i>'
  end
  object Html469: TKorvoGenericControl
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>469</i>'
  end
  object Html470: TKorvoGenericControl
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>470</i>'
  end
  object Html471: TKorvoGenericControl
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>471</i>'
  end
  object Html472: TKorvoGenericControl
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>472</i>'
  end
  object Html473: TKorvoGenericControl
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>473</i>'
  end
  object Html474: TKorvoGenericControl
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>474</i>'
  end
  object Html475: TKorvoGenericControl
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>475</i>'
  end
  object Html476: TKorvoGenericControl
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>476</i>'
  end
  object Html477: TKorvoGenericControl
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>477</i>'
  end
  object Html478: TKorvoGenericControl
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>478</i>'
  end
  object Html479: TKorvoGenericControl
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>479</i>'
  end
  object Html480: TKorvoGenericControl
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>480</i>'
  end
  object Html481: TKorvoGenericControl
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>481</i>'
  end
  object Html482: TKorvoGenericControl
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>482</i>'
  end
  object Html483: TKorvoGenericControl
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>483</i>'
  end
  object Html484: TKorvoGenericControl
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>484</i>'
  end
  object Html485: TKorvoGenericControl
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>485</i>'
  end
  object Html486: TKorvoGenericControl
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>486</i>'
  end
  object Html487: TKorvoGenericControl
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>487</i>'
  end
  object Html488: TKorvoGenericControl
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>488</i>'
  end
  object Html489: TKorvoGenericControl
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>489</i>'
  end
  object Html490: TKorvoGenericControl
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>490</i>'
  end
  object Html491: TKorvoGenericControl
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>491</i>'
  end
  object Html492: TKorvoGenericControl
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>492</i>'
  end
  object Html493: TKorvoGenericControl
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>493</i>'
  end
  object Html494: TKorvoGenericControl
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>494</i>'
  end
  object Html495: TKorvoGenericControl
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>495</i>'
  end
  object Html496: TKorvoGenericControl
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>496</i>'
  end
  object Html497: TKorvoGenericControl
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>497</i>'
  end
  object Html498: TKorvoGenericControl
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>498</i>'
  end
  object Html499: TKorvoGenericControl
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>499</i>'
  end
  object Html500: TKorvoGenericControl
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>500</i>'
  end
  object Html501: TKorvoGenericControl
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>501</i>'
  end
  object Html502: TKorvoGenericControl
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>502</i>'
  end
  object Html503: TKorvoGenericControl
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>503</i>'
  end
  object Html504: TKorvoGenericControl
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>504</i>'
  end
  object Html505: TKorvoGenericControl
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>505</i>'
  end
  object Html506: TKorvoGenericControl
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>506</i>'
  end
  object Html507: TKorvoGenericControl
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>507</i>'
  end
  object Html508: TKorvoGenericControl
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>508</i>'
  end
  object Html509: TKorvoGenericControl
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>509</i>'
  end
  object Html510: TKorvoGenericControl
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>510</i>'
  end
  object Html511: TKorvoGenericControl
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>511</i>'
  end
  object Html512: TKorvoGenericControl
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>512</i>'
  end
  object Html513: TKorvoGenericControl
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>513</i>'
  end
  object Html514: TKorvoGenericControl
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>514</i>'
  end
  object Html515: TKorvoGenericControl
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>515</i>'
  end
  object Html516: TKorvoGenericControl
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>516</i>'
  end
  object Html517: TKorvoGenericControl
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>517</i>'
  end
  object Html518: TKorvoGenericControl
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>518</i>'
  end
  object Html519: TKorvoGenericControl
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>519</i>'
  end
  object Html520: TKorvoGenericControl
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>520</i>'
  end
  object Html521: TKorvoGenericControl
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>521</i>'
  end
  object Html522: TKorvoGenericControl
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>522</i>'
  end
  object Html523: TKorvoGenericControl
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>523</i>'
  end
  object Html524: TKorvoGenericControl
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>524</i>'
  end
  object Html525: TKorvoGenericControl
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>525</i>'
  end
  object Html526: TKorvoGenericControl
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>526</i>'
  end
  object Html527: TKorvoGenericControl
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>527</i>'
  end
  object Html528: TKorvoGenericControl
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>528</i>'
  end
  object Html529: TKorvoGenericControl
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>529</i>'
  end
  object Html530: TKorvoGenericControl
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>530</i>'
  end
  object Html531: TKorvoGenericControl
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>531</i>'
  end
  object Html532: TKorvoGenericControl
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>532</i>'
  end
  object Html533: TKorvoGenericControl
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>533</i>'
  end
  object Html534: TKorvoGenericControl
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>534</i>'
  end
  object Html535: TKorvoGenericControl
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>535</i>'
  end
  object Html536: TKorvoGenericControl
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>536</i>'
  end
  object Html537: TKorvoGenericControl
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>537</i>'
  end
  object Html538: TKorvoGenericControl
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>538</i>'
  end
  object Html539: TKorvoGenericControl
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>539</i>'
  end
  object Html540: TKorvoGenericControl
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>540</i>'
  end
  object Html541: TKorvoGenericControl
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>541</i>'
  end
  object Html542: TKorvoGenericControl
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>542</i>'
  end
  object Html543: TKorvoGenericControl
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>543</i>'
  end
  object Html544: TKorvoGenericControl
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>544</i>'
  end
  object Html545: TKorvoGenericControl
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>545</i>'
  end
  object Html546: TKorvoGenericControl
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>546</i>'
  end
  object Html547: TKorvoGenericControl
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>547</i>'
  end
  object Html548: TKorvoGenericControl
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>548</i>'
  end
  object Html549: TKorvoGenericControl
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>549</i>'
  end
  object Html550: TKorvoGenericControl
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>550</i>'
  end
  object Html551: TKorvoGenericControl
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>551</i>'
  end
  object Html552: TKorvoGenericControl
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>552</i>'
  end
  object Html553: TKorvoGenericControl
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>553</i>'
  end
  object Html554: TKorvoGenericControl
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>554</i>'
  end
  object Html555: TKorvoGenericControl
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>555</i>'
  end
  object Html556: TKorvoGenericControl
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>556</i>'
  end
  object Html557: TKorvoGenericControl
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>557</i>'
  end
  object Html558: TKorvoGenericControl
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>558</i>'
  end
  object Html559: TKorvoGenericControl
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>559</i>'
  end
  object Html560: TKorvoGenericControl
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>560</i>'
  end
  object Html561: TKorvoGenericControl
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>561</i>'
  end
  object Html562: TKorvoGenericControl
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>562</i>'
  end
  object Html563: TKorvoGenericControl
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>563</i>'
  end
  object Html564: TKorvoGenericControl
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>564</i>'
  end
  object Html565: TKorvoGenericControl
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>565</i>'
  end
  object Html566: TKorvoGenericControl
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>566</i>'
  end
  object Html567: TKorvoGenericControl
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>567</i>'
  end
  object Html568: TKorvoGenericControl
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>568</i>'
  end
  object Html569: TKorvoGenericControl
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>569</i>'
  end
  object Html570: TKorvoGenericControl
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>570</i>'
  end
  object Html571: TKorvoGenericControl
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>571</i>'
  end
  object Html572: TKorvoGenericControl
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>572</i>'
  end
  object Html573: TKorvoGenericControl
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>573</i>'
  end
  object Html574: TKorvoGenericControl
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>574</i>'
  end
  object Html575: TKorvoGenericControl
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>575</i>'
  end
  object Html576: TKorvoGenericControl
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>576</i>'
  end
  object Html577: TKorvoGenericControl
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>577</i>'
  end
  object Html578: TKorvoGenericControl
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>578</i>'
  end
  object Html579: TKorvoGenericControl
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>579</i>'
  end
  object Html580: TKorvoGenericControl
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>580</i>'
  end
  object Html581: TKorvoGenericControl
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>581</i>'
  end
  object Html582: TKorvoGenericControl
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>582</i>'
  end
  object Html583: TKorvoGenericControl
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>583</i>'
  end
  object Html584: TKorvoGenericControl
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>584</i>'
  end
  object Html585: TKorvoGenericControl
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>585</i>'
  end
  object Html586: TKorvoGenericControl
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>586</i>'
  end
  object Html587: TKorvoGenericControl
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>587</i>'
  end
  object Html588: TKorvoGenericControl
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>588</i>'
  end
  object Html589: TKorvoGenericControl
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>589</i>'
  end
  object Html590: TKorvoGenericControl
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>590</i>'
  end
  object Html591: TKorvoGenericControl
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>591</i>'
  end
  object Html592: TKorvoGenericControl
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>592</i>'
  end
  object Html593: TKorvoGenericControl
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>593</i>'
  end
  object Html594: TKorvoGenericControl
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>594</i>'
  end
  object Html595: TKorvoGenericControl
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>595</i>'
  end
  object Html596: TKorvoGenericControl
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>596</i>'
  end
  object Html597: TKorvoGenericControl
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>597</i>'
  end
  object Html598: TKorvoGenericControl
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>598</i>'
  end
  object Html599: TKorvoGenericControl
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>599</i>'
  end
  object Html600: TKorvoGenericControl
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>600</i>'
  end
  object Html601: TKorvoGenericControl
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>601</i>'
  end
  object Html602: TKorvoGenericControl
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>602</i>'
  end
  object Html603: TKorvoGenericControl
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>603</i>'
  end
  object Html604: TKorvoGenericControl
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>604</i>'
  end
  object Html605: TKorvoGenericControl
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>605</i>'
  end
  object Html606: TKorvoGenericControl
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>606</i>'
  end
  object Html607: TKorvoGenericControl
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>607</i>'
  end
  object Html608: TKorvoGenericControl
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>608</i>'
  end
  object Html609: TKorvoGenericControl
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>609</i>'
  end
  object Html610: TKorvoGenericControl
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>610</i>'
  end
  object Html611: TKorvoGenericControl
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>611</i>'
  end
  object Html612: TKorvoGenericControl
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>612</i>'
  end
  object Html613: TKorvoGenericControl
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>613</i>'
  end
  object Html614: TKorvoGenericControl
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>614</i>'
  end
  object Html615: TKorvoGenericControl
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>615</i>'
  end
  object Html616: TKorvoGenericControl
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>616</i>'
  end
  object Html617: TKorvoGenericControl
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>617</i>'
  end
  object Html618: TKorvoGenericControl
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>618</i>'
  end
  object Html619: TKorvoGenericControl
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>619</i>'
  end
  object Html620: TKorvoGenericControl
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>620</i>'
  end
  object Html621: TKorvoGenericControl
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>621</i>'
  end
  object Html622: TKorvoGenericControl
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>622</i>'
  end
  object Html623: TKorvoGenericControl
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>623</i>'
  end
  object Html624: TKorvoGenericControl
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>624</i>'
  end
  object Html625: TKorvoGenericControl
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>625</i>'
  end
  object Html626: TKorvoGenericControl
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>626</i>'
  end
  object Html627: TKorvoGenericControl
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>627</i>'
  end
  object Html628: TKorvoGenericControl
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>628</i>'
  end
  object Html629: TKorvoGenericControl
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>629</i>'
  end
  object Html630: TKorvoGenericControl
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>630</i>'
  end
  object Html631: TKorvoGenericControl
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>631</i>'
  end
  object Html632: TKorvoGenericControl
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>632</i>'
  end
  object Html633: TKorvoGenericControl
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>633</i>'
  end
  object Html634: TKorvoGenericControl
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>634</i>'
  end
  object Html635: TKorvoGenericControl
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>635</i>'
  end
  object Html636: TKorvoGenericControl
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>636</i>'
  end
  object Html637: TKorvoGenericControl
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>637</i>'
  end
  object Html638: TKorvoGenericControl
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>638</i>'
  end
  object Html639: TKorvoGenericControl
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>639</i>'
  end
  object Html640: TKorvoGenericControl
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>640</i>'
  end
  object Html641: TKorvoGenericControl
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>641</i>'
  end
  object Html642: TKorvoGenericControl
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>642</i>'
  end
  object Html643: TKorvoGenericControl
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>643</i>'
  end
  object Html644: TKorvoGenericControl
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>644</i>'
  end
  object Html645: TKorvoGenericControl
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>645</i>'
  end
  object Html646: TKorvoGenericControl
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>646</i>'
  end
  object Html647: TKorvoGenericControl
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>647</i>'
  end
  object Html648: TKorvoGenericControl
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>648</i>'
  end
  object Html649: TKorvoGenericControl
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>649</i>'
  end
  object Html650: TKorvoGenericControl
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>650</i>'
  end
  object Html651: TKorvoGenericControl
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>651</i>'
  end
  object Html652: TKorvoGenericControl
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>652</i>'
  end
  object Html653: TKorvoGenericControl
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>653</i>'
  end
  object Html654: TKorvoGenericControl
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>654</i>'
  end
  object Html655: TKorvoGenericControl
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>655</i>'
  end
  object Html656: TKorvoGenericControl
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>656</i>'
  end
  object Html657: TKorvoGenericControl
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>657</i>'
  end
  object Html658: TKorvoGenericControl
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>658</i>'
  end
  object Html659: TKorvoGenericControl
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>659</i>'
  end
  object Html660: TKorvoGenericControl
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>660</i>'
  end
  object Html661: TKorvoGenericControl
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>661</i>'
  end
  object Html662: TKorvoGenericControl
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>662</i>'
  end
  object Html663: TKorvoGenericControl
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>663</i>'
  end
  object Html664: TKorvoGenericControl
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>664</i>'
  end
  object Html665: TKorvoGenericControl
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>665</i>'
  end
  object Html666: TKorvoGenericControl
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>666</i>'
  end
  object Html667: TKorvoGenericControl
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>667</i>'
  end
  object Html668: TKorvoGenericControl
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>668</i>'
  end
  object Html669: TKorvoGenericControl
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>669</i>'
  end
  object Html670: TKorvoGenericControl
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>670</i>'
  end
  object Html671: TKorvoGenericControl
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>671</i>'
  end
  object Html672: TKorvoGenericControl
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>672</i>'
  end
  object Html673: TKorvoGenericControl
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>673</i>'
  end
  object Html674: TKorvoGenericControl
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>674</i>'
  end
  object Html675: TKorvoGenericControl
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>675</i>'
  end
  object Html676: TKorvoGenericControl
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>676</i>'
  end
  object Html677: TKorvoGenericControl
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>677</i>'
  end
  object Html678: TKorvoGenericControl
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>678</i>'
  end
  object Html679: TKorvoGenericControl
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>679</i>'
  end
  object Html680: TKorvoGenericControl
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>680</i>'
  end
  object Html681: TKorvoGenericControl
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>681</i>'
  end
  object Html682: TKorvoGenericControl
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>682</i>'
  end
  object Html683: TKorvoGenericControl
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>683</i>'
  end
  object Html684: TKorvoGenericControl
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>684</i>'
  end
  object Html685: TKorvoGenericControl
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>685</i>'
  end
  object Html686: TKorvoGenericControl
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>686</i>'
  end
  object Html687: TKorvoGenericControl
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>687</i>'
  end
  object Html688: TKorvoGenericControl
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>688</i>'
  end
  object Html689: TKorvoGenericControl
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>689</i>'
  end
  object Html690: TKorvoGenericControl
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>690</i>'
  end
  object Html691: TKorvoGenericControl
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>691</i>'
  end
  object Html692: TKorvoGenericControl
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>692</i>'
  end
  object Html693: TKorvoGenericControl
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>693</i>'
  end
  object Html694: TKorvoGenericControl
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>694</i>'
  end
  object Html695: TKorvoGenericControl
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>695</i>'
  end
  object Html696: TKorvoGenericControl
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>696</i>'
  end
  object Html697: TKorvoGenericControl
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>697</i>'
  end
  object Html698: TKorvoGenericControl
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>698</i>'
  end
  object Html699: TKorvoGenericControl
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>699</i>'
  end
  object Html700: TKorvoGenericControl
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>700</i>'
  end
  object Html701: TKorvoGenericControl
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>701</i>'
  end
  object Html702: TKorvoGenericControl
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>702</i>'
  end
  object Html703: TKorvoGenericControl
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>703</i>'
  end
  object Html704: TKorvoGenericControl
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>704</i>'
  end
  object Html705: TKorvoGenericControl
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>705</i>'
  end
  object Html706: TKorvoGenericControl
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>706</i>'
  end
  object Html707: TKorvoGenericControl
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>707</i>'
  end
  object Html708: TKorvoGenericControl
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>708</i>'
  end
  object Html709: TKorvoGenericControl
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>709</i>'
  end
  object Html710: TKorvoGenericControl
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>710</i>'
  end
  object Html711: TKorvoGenericControl
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>711</i>'
  end
  object Html712: TKorvoGenericControl
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>712</i>'
  end
  object Html713: TKorvoGenericControl
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>713</i>'
  end
  object Html714: TKorvoGenericControl
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>714</i>'
  end
  object Html715: TKorvoGenericControl
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>715</i>'
  end
  object Html716: TKorvoGenericControl
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>716</i>'
  end
  object Html717: TKorvoGenericControl
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>717</i>'
  end
  object Html718: TKorvoGenericControl
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>718</i>'
  end
  object Html719: TKorvoGenericControl
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>719</i>'
  end
  object Html720: TKorvoGenericControl
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>720</i>'
  end
  object Html721: TKorvoGenericControl
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>721</i>'
  end
  object Html722: TKorvoGenericControl
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>722</i>'
  end
  object Html723: TKorvoGenericControl
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>723</i>'
  end
  object Html724: TKorvoGenericControl
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>724</i>'
  end
  object Html725: TKorvoGenericControl
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>725</i>'
  end
  object Html726: TKorvoGenericControl
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>726</i>'
  end
  object Html727: TKorvoGenericControl
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>727</i>'
  end
  object Html728: TKorvoGenericControl
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>728</i>'
  end
  object Html729: TKorvoGenericControl
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>729</i>'
  end
  object Html730: TKorvoGenericControl
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>730</i>'
  end
  object Html731: TKorvoGenericControl
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>731</i>'
  end
  object Html732: TKorvoGenericControl
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>732</i>'
  end
  object Html733: TKorvoGenericControl
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>733</i>'
  end
  object Html734: TKorvoGenericControl
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>734</i>'
  end
  object Html735: TKorvoGenericControl
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>735</i>'
  end
  object Html736: TKorvoGenericControl
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>736</i>'
  end
  object Html737: TKorvoGenericControl
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>737</i>'
  end
  object Html738: TKorvoGenericControl
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>738</i>'
  end
  object Html739: TKorvoGenericControl
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>739</i>'
  end
  object Html740: TKorvoGenericControl
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>740</i>'
  end
  object Html741: TKorvoGenericControl
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>741</i>'
  end
  object Html742: TKorvoGenericControl
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>742</i>'
  end
  object Html743: TKorvoGenericControl
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>743</i>'
  end
  object Html744: TKorvoGenericControl
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>744</i>'
  end
  object Html745: TKorvoGenericControl
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>745</i>'
  end
  object Html746: TKorvoGenericControl
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>746</i>'
  end
  object Html747: TKorvoGenericControl
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>747</i>'
  end
  object Html748: TKorvoGenericControl
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>748</i>'
  end
  object Html749: TKorvoGenericControl
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>749</i>'
  end
  object Html750: TKorvoGenericControl
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>750</i>'
  end
  object Html751: TKorvoGenericControl
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>751</i>'
  end
  object Html752: TKorvoGenericControl
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>752</i>'
  end
  object Html753: TKorvoGenericControl
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>753</i>'
  end
  object Html754: TKorvoGenericControl
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>754</i>'
  end
  object Html755: TKorvoGenericControl
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>755</i>'
  end
  object Html756: TKorvoGenericControl
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>756</i>'
  end
  object Html757: TKorvoGenericControl
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>757</i>'
  end
  object Html758: TKorvoGenericControl
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>758</i>'
  end
  object Html759: TKorvoGenericControl
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>759</i>'
  end
  object Html760: TKorvoGenericControl
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>760</i>'
  end
  object Html761: TKorvoGenericControl
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>761</i>'
  end
  object Html762: TKorvoGenericControl
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>762</i>'
  end
  object Html763: TKorvoGenericControl
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>763</i>'
  end
  object Html764: TKorvoGenericControl
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>764</i>'
  end
  object Html765: TKorvoGenericControl
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>765</i>'
  end
  object Html766: TKorvoGenericControl
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>766</i>'
  end
  object Html767: TKorvoGenericControl
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>767</i>'
  end
  object Html768: TKorvoGenericControl
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>768</i>'
  end
  object Html769: TKorvoGenericControl
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>769</i>'
  end
  object Html770: TKorvoGenericControl
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>770</i>'
  end
  object Html771: TKorvoGenericControl
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>771</i>'
  end
  object Html772: TKorvoGenericControl
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>772</i>'
  end
  object Html773: TKorvoGenericControl
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>773</i>'
  end
  object Html774: TKorvoGenericControl
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>774</i>'
  end
  object Html775: TKorvoGenericControl
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>775</i>'
  end
  object Html776: TKorvoGenericControl
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>776</i>'
  end
  object Html777: TKorvoGenericControl
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>777</i>'
  end
  object Html778: TKorvoGenericControl
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>778</i>'
  end
  object Html779: TKorvoGenericControl
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>779</i>'
  end
  object Html780: TKorvoGenericControl
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>780</i>'
  end
  object Html781: TKorvoGenericControl
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>781</i>'
  end
  object Html782: TKorvoGenericControl
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>782</i>'
  end
  object Html783: TKorvoGenericControl
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>783</i>'
  end
  object Html784: TKorvoGenericControl
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>784</i>'
  end
  object Html785: TKorvoGenericControl
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>785</i>'
  end
  object Html786: TKorvoGenericControl
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>786</i>'
  end
  object Html787: TKorvoGenericControl
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>787</i>'
  end
  object Html788: TKorvoGenericControl
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>788</i>'
  end
  object Html789: TKorvoGenericControl
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>789</i>'
  end
  object Html790: TKorvoGenericControl
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>790</i>'
  end
  object Html791: TKorvoGenericControl
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>791</i>'
  end
  object Html792: TKorvoGenericControl
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>792</i>'
  end
  object Html793: TKorvoGenericControl
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>793</i>'
  end
  object Html794: TKorvoGenericControl
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>794</i>'
  end
  object Html795: TKorvoGenericControl
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>795</i>'
  end
  object Html796: TKorvoGenericControl
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>796</i>'
  end
  object Html797: TKorvoGenericControl
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>797</i>'
  end
  object Html798: TKorvoGenericControl
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>798</i>'
  end
  object Html799: TKorvoGenericControl
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>799</i>'
  end
  object Html800: TKorvoGenericControl
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>800</i>'
  end
  object Html801: TKorvoGenericControl
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>801</i>'
  end
  object Html802: TKorvoGenericControl
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>802</i>'
  end
  object Html803: TKorvoGenericControl
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>803</i>'
  end
  object Html804: TKorvoGenericControl
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>804</i>'
  end
  object Html805: TKorvoGenericControl
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>805</i>'
  end
  object Html806: TKorvoGenericControl
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>806</i>'
  end
  object Html807: TKorvoGenericControl
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>807</i>'
  end
  object Html808: TKorvoGenericControl
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>808</i>'
  end
  object Html809: TKorvoGenericControl
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>809</i>'
  end
  object Html810: TKorvoGenericControl
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>810</i>'
  end
  object Html811: TKorvoGenericControl
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>811</i>'
  end
  object Html812: TKorvoGenericControl
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>812</i>'
  end
  object Html813: TKorvoGenericControl
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>813</i>'
  end
  object Html814: TKorvoGenericControl
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>814</i>'
  end
  object Html815: TKorvoGenericControl
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>815</i>'
  end
  object Html816: TKorvoGenericControl
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>816</i>'
  end
  object Html817: TKorvoGenericControl
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>817</i>'
  end
  object Html818: TKorvoGenericControl
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>818</i>'
  end
  object Html819: TKorvoGenericControl
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>819</i>'
  end
  object Html820: TKorvoGenericControl
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>820</i>'
  end
  object Html821: TKorvoGenericControl
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>821</i>'
  end
  object Html822: TKorvoGenericControl
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>822</i>'
  end
  object Html823: TKorvoGenericControl
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>823</i>'
  end
  object Html824: TKorvoGenericControl
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>824</i>'
  end
  object Html825: TKorvoGenericControl
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>825</i>'
  end
  object Html826: TKorvoGenericControl
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>826</i>'
  end
  object Html827: TKorvoGenericControl
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>827</i>'
  end
  object Html828: TKorvoGenericControl
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>828</i>'
  end
  object Html829: TKorvoGenericControl
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>829</i>'
  end
  object Html830: TKorvoGenericControl
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>830</i>'
  end
  object Html831: TKorvoGenericControl
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>831</i>'
  end
  object Html832: TKorvoGenericControl
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>832</i>'
  end
  object Html833: TKorvoGenericControl
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>833</i>'
  end
  object Html834: TKorvoGenericControl
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>834</i>'
  end
  object Html835: TKorvoGenericControl
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>835</i>'
  end
  object Html836: TKorvoGenericControl
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>836</i>'
  end
  object Html837: TKorvoGenericControl
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>837</i>'
  end
  object Html838: TKorvoGenericControl
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>838</i>'
  end
  object Html839: TKorvoGenericControl
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>839</i>'
  end
  object Html840: TKorvoGenericControl
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>840</i>'
  end
  object Html841: TKorvoGenericControl
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>841</i>'
  end
  object Html842: TKorvoGenericControl
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>842</i>'
  end
  object Html843: TKorvoGenericControl
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>843</i>'
  end
  object Html844: TKorvoGenericControl
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>844</i>'
  end
  object Html845: TKorvoGenericControl
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>845</i>'
  end
  object Html846: TKorvoGenericControl
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>846</i>'
  end
  object Html847: TKorvoGenericControl
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>847</i>'
  end
  object Html848: TKorvoGenericControl
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>848</i>'
  end
  object Html849: TKorvoGenericControl
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>849</i>'
  end
  object Html850: TKorvoGenericControl
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>850</i>'
  end
  object Html851: TKorvoGenericControl
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>851</i>'
  end
  object Html852: TKorvoGenericControl
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>852</i>'
  end
  object Html853: TKorvoGenericControl
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>853</i>'
  end
  object Html854: TKorvoGenericControl
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>854</i>'
  end
  object Html855: TKorvoGenericControl
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>855</i>'
  end
  object Html856: TKorvoGenericControl
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>856</i>'
  end
  object Html857: TKorvoGenericControl
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>857</i>'
  end
  object Html858: TKorvoGenericControl
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>858</i>'
  end
  object Html859: TKorvoGenericControl
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>859</i>'
  end
  object Html860: TKorvoGenericControl
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>860</i>'
  end
  object Html861: TKorvoGenericControl
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>861</i>'
  end
  object Html862: TKorvoGenericControl
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>862</i>'
  end
  object Html863: TKorvoGenericControl
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>863</i>'
  end
  object Html864: TKorvoGenericControl
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>864</i>'
  end
  object Html865: TKorvoGenericControl
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>865</i>'
  end
  object Html866: TKorvoGenericControl
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>866</i>'
  end
  object Html867: TKorvoGenericControl
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>867</i>'
  end
  object Html868: TKorvoGenericControl
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>868</i>'
  end
  object Html869: TKorvoGenericControl
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>869</i>'
  end
  object Html870: TKorvoGenericControl
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>870</i>'
  end
  object Html871: TKorvoGenericControl
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>871</i>'
  end
  object Html872: TKorvoGenericControl
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>872</i>'
  end
  object Html873: TKorvoGenericControl
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>873</i>'
  end
  object Html874: TKorvoGenericControl
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>874</i>'
  end
  object Html875: TKorvoGenericControl
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>875</i>'
  end
  object Html876: TKorvoGenericControl
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>876</i>'
  end
  object Html877: TKorvoGenericControl
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>877</i>'
  end
  object Html878: TKorvoGenericControl
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>878</i>'
  end
  object Html879: TKorvoGenericControl
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>879</i>'
  end
  object Html880: TKorvoGenericControl
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>880</i>'
  end
  object Html881: TKorvoGenericControl
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>881</i>'
  end
  object Html882: TKorvoGenericControl
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>882</i>'
  end
  object Html883: TKorvoGenericControl
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>883</i>'
  end
  object Html884: TKorvoGenericControl
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>884</i>'
  end
  object Html885: TKorvoGenericControl
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>885</i>'
  end
  object Html886: TKorvoGenericControl
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>886</i>'
  end
  object Html887: TKorvoGenericControl
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>887</i>'
  end
  object Html888: TKorvoGenericControl
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>888</i>'
  end
  object Html889: TKorvoGenericControl
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>889</i>'
  end
  object Html890: TKorvoGenericControl
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>890</i>'
  end
  object Html891: TKorvoGenericControl
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>891</i>'
  end
  object Html892: TKorvoGenericControl
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>892</i>'
  end
  object Html893: TKorvoGenericControl
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>893</i>'
  end
  object Html894: TKorvoGenericControl
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>894</i>'
  end
  object Html895: TKorvoGenericControl
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>895</i>'
  end
  object Html896: TKorvoGenericControl
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>896</i>'
  end
  object Html897: TKorvoGenericControl
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>897</i>'
  end
  object Html898: TKorvoGenericControl
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>898</i>'
  end
  object Html899: TKorvoGenericControl
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>899</i>'
  end
  object Html900: TKorvoGenericControl
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>900</i>'
  end
  object Html901: TKorvoGenericControl
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>901</i>'
  end
  object Html902: TKorvoGenericControl
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>902</i>'
  end
  object Html903: TKorvoGenericControl
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>903</i>'
  end
  object Html904: TKorvoGenericControl
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>904</i>'
  end
  object Html905: TKorvoGenericControl
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>905</i>'
  end
  object Html906: TKorvoGenericControl
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>906</i>'
  end
  object Html907: TKorvoGenericControl
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>907</i>'
  end
  object Html908: TKorvoGenericControl
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>908</i>'
  end
  object Html909: TKorvoGenericControl
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>909</i>'
  end
  object Html910: TKorvoGenericControl
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>910</i>'
  end
  object Html911: TKorvoGenericControl
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>911</i>'
  end
  object Html912: TKorvoGenericControl
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>912</i>'
  end
  object Html913: TKorvoGenericControl
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>913</i>'
  end
  object Html914: TKorvoGenericControl
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>914</i>'
  end
  object Html915: TKorvoGenericControl
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>915</i>'
  end
  object Html916: TKorvoGenericControl
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>916</i>'
  end
  object Html917: TKorvoGenericControl
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>917</i>'
  end
  object Html918: TKorvoGenericControl
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>918</i>'
  end
  object Html919: TKorvoGenericControl
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>919</i>'
  end
  object Html920: TKorvoGenericControl
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>920</i>'
  end
  object Html921: TKorvoGenericControl
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>921</i>'
  end
  object Html922: TKorvoGenericControl
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>922</i>'
  end
  object Html923: TKorvoGenericControl
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>923</i>'
  end
  object Html924: TKorvoGenericControl
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>924</i>'
  end
  object Html925: TKorvoGenericControl
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>925</i>'
  end
  object Html926: TKorvoGenericControl
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>926</i>'
  end
  object Html927: TKorvoGenericControl
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>927</i>'
  end
  object Html928: TKorvoGenericControl
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>928</i>'
  end
  object Html929: TKorvoGenericControl
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>929</i>'
  end
  object Html930: TKorvoGenericControl
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>930</i>'
  end
  object Html931: TKorvoGenericControl
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>931</i>'
  end
  object Html932: TKorvoGenericControl
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>932</i>'
  end
  object Html933: TKorvoGenericControl
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>933</i>'
  end
  object Html934: TKorvoGenericControl
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>934</i>'
  end
  object Html935: TKorvoGenericControl
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>935</i>'
  end
  object Html936: TKorvoGenericControl
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>936</i>'
  end
  object Html937: TKorvoGenericControl
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>937</i>'
  end
  object Html938: TKorvoGenericControl
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>938</i>'
  end
  object Html939: TKorvoGenericControl
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>939</i>'
  end
  object Html940: TKorvoGenericControl
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>940</i>'
  end
  object Html941: TKorvoGenericControl
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>941</i>'
  end
  object Html942: TKorvoGenericControl
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>942</i>'
  end
  object Html943: TKorvoGenericControl
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>943</i>'
  end
  object Html944: TKorvoGenericControl
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>944</i>'
  end
  object Html945: TKorvoGenericControl
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>945</i>'
  end
  object Html946: TKorvoGenericControl
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>946</i>'
  end
  object Html947: TKorvoGenericControl
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>947</i>'
  end
  object Html948: TKorvoGenericControl
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>948</i>'
  end
  object Html949: TKorvoGenericControl
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>949</i>'
  end
  object Html950: TKorvoGenericControl
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>950</i>'
  end
  object Html951: TKorvoGenericControl
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>951</i>'
  end
  object Html952: TKorvoGenericControl
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>952</i>'
  end
  object Html953: TKorvoGenericControl
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>953</i>'
  end
  object Html954: TKorvoGenericControl
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>954</i>'
  end
  object Html955: TKorvoGenericControl
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>955</i>'
  end
  object Html956: TKorvoGenericControl
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>956</i>'
  end
  object Html957: TKorvoGenericControl
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>957</i>'
  end
  object Html958: TKorvoGenericControl
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>958</i>'
  end
  object Html959: TKorvoGenericControl
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>959</i>'
  end
  object Html960: TKorvoGenericControl
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>960</i>'
  end
  object Html961: TKorvoGenericControl
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>961</i>'
  end
  object Html962: TKorvoGenericControl
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>962</i>'
  end
  object Html963: TKorvoGenericControl
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>963</i>'
  end
  object Html964: TKorvoGenericControl
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>964</i>'
  end
  object Html965: TKorvoGenericControl
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>965</i>'
  end
  object Html966: TKorvoGenericControl
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>966</i>'
  end
  object Html967: TKorvoGenericControl
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>967</i>'
  end
  object Html968: TKorvoGenericControl
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>968</i>'
  end
  object Html969: TKorvoGenericControl
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>969</i>'
  end
  object Html970: TKorvoGenericControl
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>970</i>'
  end
  object Html971: TKorvoGenericControl
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>971</i>'
  end
  object Html972: TKorvoGenericControl
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>972</i>'
  end
  object Html973: TKorvoGenericControl
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>973</i>'
  end
  object Html974: TKorvoGenericControl
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>974</i>'
  end
  object Html975: TKorvoGenericControl
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>975</i>'
  end
  object Html976: TKorvoGenericControl
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>976</i>'
  end
  object Html977: TKorvoGenericControl
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>977</i>'
  end
  object Html978: TKorvoGenericControl
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>978</i>'
  end
  object Html979: TKorvoGenericControl
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>979</i>'
  end
  object Html980: TKorvoGenericControl
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>980</i>'
  end
  object Html981: TKorvoGenericControl
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>981</i>'
  end
  object Html982: TKorvoGenericControl
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>982</i>'
  end
  object Html983: TKorvoGenericControl
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>983</i>'
  end
  object Html984: TKorvoGenericControl
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>984</i>'
  end
  object Html985: TKorvoGenericControl
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>985</i>'
  end
  object Html986: TKorvoGenericControl
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>986</i>'
  end
  object Html987: TKorvoGenericControl
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>987</i>'
  end
  object Html988: TKorvoGenericControl
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>988</i>'
  end
  object Html989: TKorvoGenericControl
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>989</i>'
  end
  object Html990: TKorvoGenericControl
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>990</i>'
  end
  object Html991: TKorvoGenericControl
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>991</i>'
  end
  object Html992: TKorvoGenericControl
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>992</i>'
  end
  object Html993: TKorvoGenericControl
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>993</i>'
  end
  object Html994: TKorvoGenericControl
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>994</i>'
  end
  object Html995: TKorvoGenericControl
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>995</i>'
  end
  object Html996: TKorvoGenericControl
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>996</i>'
  end
  object Html997: TKorvoGenericControl
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>997</i>'
  end
  object Html998: TKorvoGenericControl
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>998</i>'
  end
  object Html999: TKorvoGenericControl
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>999</i>'
  end
  object Html1000: TKorvoGenericControl
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>1000</i>'
  end
end
